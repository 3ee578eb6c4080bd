#include "app/automation/ScriptParser.hpp"

#include "app/automation/ScriptError.hpp"
#include "support/TempDir.hpp"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using app::ScriptCommand;
using app::ScriptError;
using app::ScriptParser;
using Kind = ScriptCommand::Kind;

namespace {

// The command as a person would read it back, with only the fields its kind uses.
std::string describe(const ScriptCommand& c) {
    const std::string head = fmt::format("at {} {}", c.time, ScriptCommand::keyword(c.kind));
    switch (c.kind) {
    case Kind::Click:
    case Kind::Key:
    case Kind::Screenshot:
    case Kind::Dump:
        return fmt::format("{} '{}'", head, c.name);
    case Kind::Tap:
    case Kind::TapScreen:
    case Kind::Hold:
    case Kind::HoldScreen:
    case Kind::Joystick:
        return fmt::format("{} ({}, {})", head, c.point.x, c.point.y);
    case Kind::Focus:
    case Kind::Pause:
        return fmt::format("{} {}", head, c.on ? "on" : "off");
    case Kind::Toggle:
        return fmt::format("{} '{}' {}", head, c.name, c.on ? "on" : "off");
    case Kind::Text:
        return fmt::format("{} '{}' '{}'", head, c.name, c.text);
    case Kind::Slider:
        return fmt::format("{} '{}' {}", head, c.name, c.value);
    case Kind::Dropdown:
        return fmt::format("{} '{}' {}", head, c.name, c.index);
    case Kind::Release:
    case Kind::Quit:
        return head;
    }
    return "?";
}

std::string parseError(const std::string& text) {
    try {
        ScriptParser::parse(text, "script.txt");
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "(parsed)";
}

TEST(ScriptParserTest, ReadsEveryCommandOfTheFormat) {
    struct Case {
        const char* line;
        const char* reads;
    };
    const std::vector<Case> cases = {
        {"at 0 click StartButton", "at 0 click 'StartButton'"},
        {"at 1.5 click \"Next Day\"   # the panel's button", "at 1.5 click 'Next Day'"},
        {"at 2 click Day#1", "at 2 click 'Day#1'"},
        {"\tat  2\tkey A  \r", "at 2 key 'A'"},
        {"at 2 key \"Keypad Enter\"", "at 2 key 'Keypad Enter'"},
        {"at 2 tap 3 -4.5", "at 2 tap (3, -4.5)"},
        {"at 2 tap-screen 540 960", "at 2 tap-screen (540, 960)"},
        {"at 2 hold 1 2", "at 2 hold (1, 2)"},
        {"at 2 hold-screen 270 300", "at 2 hold-screen (270, 300)"},
        {"at 2 release", "at 2 release"},
        {"at 2 joystick -1 0.25", "at 2 joystick (-1, 0.25)"},
        {"at 2 focus off", "at 2 focus off"},
        {"at 2 pause on", "at 2 pause on"},
        {R"(at 2 text NameField "Jo \"the\" cop\\\n")", "at 2 text 'NameField' 'Jo \"the\" cop\\\n'"},
        {"at 2 text NameField \"\"", "at 2 text 'NameField' ''"},
        {"at 2 slider Volume 0.75", "at 2 slider 'Volume' 0.75"},
        {"at 2 toggle Sound on", "at 2 toggle 'Sound' on"},
        {"at 2 dropdown Quality 2", "at 2 dropdown 'Quality' 2"},
        {"at 2 screenshot out/shot.png", "at 2 screenshot 'out/shot.png'"},
        {"at 2 dump scene.txt", "at 2 dump 'scene.txt'"},
        {"at 3 quit", "at 3 quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const app::AutomationScript script = ScriptParser::parse(c.line, "script.txt");
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(describe(script.commands[0]), c.reads);
        EXPECT_EQ(script.commands[0].line, 1);
    }
}

TEST(ScriptParserTest, RefusesABadLineNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"tap 1 2", "a command starts with 'at T', got 'tap'"},
        {"at", "'at' needs a time in seconds"},
        {"at soon click A", "'at' needs a time in seconds, got 'soon'"},
        {"at inf quit", "'at' needs a time in seconds, got 'inf'"},
        {"at -1 quit", "the time must not be negative, got '-1'"},
        {"at 1", "'at 1' needs a command"},
        {"at 1 jump", "unknown command 'jump'"},
        {"at 1 tap x 2", "'tap' needs two numbers, got 'x'"},
        {"at 1 tap 3", "'tap' needs two numbers, got only one"},
        {"at 1 hold", "'hold' needs two numbers, got nothing"},
        {"at 1 joystick 1.5 0", "'joystick' values lie in [-1, 1], got 1.5 0"},
        {"at 1 click", "'click' needs a name"},
        {"at 1 click \"\"", "'click' needs a name"},
        {"at 1 click Start now", "'click' takes nothing more, got 'now'"},
        {"at 1 quit now", "'quit' takes nothing more, got 'now'"},
        {"at 1 focus maybe", "'focus' needs on or off, got 'maybe'"},
        {"at 1 toggle Sound", "'toggle' needs on or off, got nothing"},
        {"at 1 slider Volume loud", "'slider' needs a number, got 'loud'"},
        {"at 1 dropdown Quality -1", "'dropdown' needs an option index (0, 1, ...), got '-1'"},
        {"at 1 dropdown Quality 1.5", "'dropdown' needs an option index (0, 1, ...), got '1.5'"},
        {"at 1 text Name", "'text' needs a text in quotes"},
        {"at 1 text Name \"open", "a quoted text has no closing quote"},
        {R"(at 1 text Name "a\tb")", R"(unknown escape '\t' in a quoted text (use \" \\ or \n))"},
        {"at 1 click \"Next\"Day", "a quoted text must be followed by a space, got 'D'"},
        {"at 1 click Next\"Day\"", "a quote inside the word 'Next\"': quote the whole name"},
        {"at 1 screenshot", "'screenshot' needs a file name"},
    };
    for (const Case& c : cases) {
        // A comment and a blank line first: the number counts every line of the file.
        const std::string text = std::string("# setup\n\n") + c.line + "\nat 9 quit\n";
        EXPECT_EQ(parseError(text), std::string("script.txt:3: ") + c.message) << c.line;
    }
}

TEST(ScriptParserTest, SortsByTimeKeepingFileOrderForTies) {
    const app::AutomationScript script = ScriptParser::parse("at 2 key A\n"
                                                             "at 0.5 key B\n"
                                                             "# a comment\n"
                                                             "at 2 key C\n"
                                                             "at 0.5 key D\n"
                                                             "at 0 quit\n",
                                                             "script.txt");
    std::vector<int> lines;
    for (const ScriptCommand& c : script.commands)
        lines.push_back(c.line);
    EXPECT_THAT(lines, ::testing::ElementsAre(6, 2, 5, 1, 4));
    EXPECT_EQ(script.where(script.commands[1]), "script.txt:2");
    EXPECT_EQ(script.commands[1].source, "at 0.5 key B");
}

TEST(ScriptParserTest, LoadsAFileAndNamesItInMessages) {
    const test::TempDir dir;
    const auto file = dir / "bad.txt";
    std::ofstream(file) << "at 0 key A\nat 1 tap 1 x\n";
    try {
        ScriptParser::load(file);
        ADD_FAILURE() << "a bad line was accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: 'tap' needs two numbers, got 'x'");
    }
    EXPECT_THROW(ScriptParser::load(dir / "missing.txt"), ScriptError);
    EXPECT_THROW(ScriptParser::load(dir.path()), ScriptError);
}

} // namespace
