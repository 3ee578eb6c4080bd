/*
 * Feeds script text to ScriptParser and checks either the commands that come back or the exact
 * message of the ScriptError thrown. Accepted commands go through describe, which turns one into a
 * line that can be compared; refused text goes through parseError, which turns the exception into
 * a string. The tables hold one input a row, and later tests cover line ends, ordering by time and
 * the checks made on a file before its text is parsed.
 */
#include "app/automation/ScriptParser.hpp"

#include "app/automation/ScriptError.hpp"
#include "support/TempDir.hpp"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

using app::ScriptCommand;
using app::ScriptError;
using app::ScriptParser;
using Kind = ScriptCommand::Kind;

namespace {

// The command as a person would read it back, with only the fields its kind uses.
std::string describe(const ScriptCommand& c) {
    // fmt writes a number in its shortest form, so a time of 0 reads "at 0" and 1.5 reads "at
    // 1.5", without trailing zeros.
    const std::string head = fmt::format("at {} {}", c.time, ScriptCommand::keyword(c.kind));
    // There is no default label, so a compiler can warn when a new kind is missing here.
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
    // Reached only if the kind holds a value outside the cases above; the text then matches no
    // expected row.
    return "?";
}

// Gives the error message for a text, or "(parsed)" when it is accepted. Only ScriptError is
// caught: another exception type leaves this function and fails the test.
std::string parseError(const std::string& text) {
    try {
        ScriptParser::parse(text, "script.txt");
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "(parsed)";
}

// Each row is a whole script of one line, so it must give exactly one command, and describe must
// read it back as the second column says.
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
        // Line numbers count from 1, as an editor shows them.
        EXPECT_EQ(script.commands[0].line, 1);
    }
}

// The messages are compared in full, so a change of wording in the parser has to be made here too.
TEST(ScriptParserTest, RefusesABadLineNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The range rows cover different sizes of number: 1e39 is too big for a float, 1e308 still
    // fits a double, and 1e400 fits neither, yet all get the same message. In contrast, inf is
    // refused as not being a time at all. The last two rows are accepted: a key may be a single
    // letter, and its name may be in lower case.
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
        {"at 1 tap 4 1e308", "'1e308' is out of range: numbers lie between -1000000 and 1000000"},
        {"at 1 tap 4 1e39", "'1e39' is out of range: numbers lie between -1000000 and 1000000"},
        {"at 1e400 quit", "'1e400' is out of range: numbers lie between -1000000 and 1000000"},
        {"at 1 slider Volume -2e6", "'-2e6' is out of range: numbers lie between -1000000 and 1000000"},
        {"at 1 key NoSuchKey", "unknown key 'NoSuchKey'; the keys are Escape, Space, Return, Keypad Enter, "
                               "Backspace, Tab, Left, Right, Up, Down, or a letter or digit (A, 7)"},
        {"at 1 key F", "(parsed)"},
        {"at 1 key escape", "(parsed)"},
    };
    for (const Case& c : cases) {
        // A comment and a blank line first: the number counts every line of the file.
        const std::string text = std::string("# setup\n\n") + c.line + "\nat 9 quit\n";
        // Accepted rows carry no file prefix. The std::string makes this a comparison of
        // characters; two plain literals would compare addresses.
        const std::string expected = c.message == std::string("(parsed)") ? c.message
                                                                          : std::string("script.txt:3: ") + c.message;
        EXPECT_EQ(parseError(text), expected) << c.line;
    }
}

// What a message echoes of the script is escaped and cut short: no raw bytes, no NUL that ends the
// message early, no megabyte of name on the terminal.
TEST(ScriptParserTest, MessagesQuoteAtMostEightyCharactersEscaped) {
    // The line is a std::string here because one row contains a NUL, which would end a plain C
    // string.
    struct Case {
        std::string line;
        std::string message;
    };
    // The length 13 counts the NUL: 9 characters of "at 1 jump", the NUL, then 3 of "now". Bytes
    // that are not valid UTF-8 and control characters appear as escapes, while the valid two-byte
    // letter in the third row passes unchanged. The 10,000 letters are cut to 80, followed by
    // three dots.
    const std::vector<Case> cases = {
        {std::string("at 1 jump\0now", 13), "unknown command 'jump\\0now'"},
        {"at 1 \xFF\xFEgo\x01", "unknown command '\\xFF\\xFEgo\\x01'"},
        {"at 1 p\u00e4use", "unknown command 'p\u00e4use'"},
        {"at 1 " + std::string(10'000, 'x'), "unknown command '" + std::string(80, 'x') + "...'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseError(c.line), "script.txt:1: " + c.message);
}

TEST(ScriptParserTest, ReadsAByteOrderMarkAndAnyLineEnds) {
    // The literal is split after \xBF because the a that follows is a hex digit and would be read
    // as part of the escape.
    for (const char* text : {"\xEF\xBB\xBF" "at 1 key A\nat 2 quit\n", "at 1 key A\rat 2 quit", "at 1 key A\r\nat 2 quit\r\n"}) {
        const app::AutomationScript script = ScriptParser::parse(text, "script.txt");
        ASSERT_EQ(script.commands.size(), 2u) << text;
        EXPECT_EQ(describe(script.commands[0]), "at 1 key 'A'");
        EXPECT_EQ(script.commands[1].line, 2);
    }
    // Ten bytes: the two-byte mark, then "at 1" with a NUL after each character. The split before
    // 1 stops \0 and 1 from joining into one octal escape. The message names no line, since the
    // fault is in the encoding of the whole text.
    EXPECT_EQ(parseError(std::string("\xFF\xFE" "a\0t\0 \0" "1\0", 10)),
              "script.txt: the script is in UTF-16; save the file as UTF-8");
    // The same encoding without a mark, so the NUL bytes have to give it away: the 9 characters of
    // "at 1 quit" take 18 bytes.
    EXPECT_EQ(parseError(std::string("a\0t\0 \0" "1\0 \0q\0u\0i\0t\0", 18)),
              "script.txt: the script is in UTF-16; save the file as UTF-8");
}

// Equal times must keep the order of the file, because commands due together can depend on one
// another.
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
    // After sorting, a command's place in the list says nothing about its place in the file; it
    // carries its own line and source text for messages.
    EXPECT_EQ(script.where(script.commands[1]), "script.txt:2");
    EXPECT_EQ(script.commands[1].source, "at 0.5 key B");
}

TEST(ScriptParserTest, LoadsAFileAndNamesItInMessages) {
    const test::TempDir dir;
    const auto file = dir / "bad.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(file) << "at 0 key A\nat 1 tap 1 x\n";
    try {
        ScriptParser::load(file);
        // Without this, a load that threw nothing would pass the test.
        ADD_FAILURE() << "a bad line was accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ":2: 'tap' needs two numbers, got 'x'");
    }
    // A path that cannot be read as a file gives the same exception type as a bad line, so a
    // caller needs one handler for both.
    EXPECT_THROW(ScriptParser::load(dir / "missing.txt"), ScriptError);
    EXPECT_THROW(ScriptParser::load(dir.path()), ScriptError);
}

// Not a script a person wrote: refused at once, without reading it to the end (there is none).
TEST(ScriptParserTest, RefusesWhatIsNotASmallRegularFileAtOnce) {
    const test::TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // type has to be checked before such an open.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // One byte over the limit: 1 << 20 is 1048576. The content is a single long comment, so
    // nothing but its size gives a reason to refuse it.
    std::ofstream(dir / "huge.txt") << std::string((1 << 20) + 1, '#');
    struct Case {
        std::filesystem::path file;
        const char* says;
    };
    for (const Case& c : {Case{"/dev/zero", "it is a device, not a regular file"},
                          Case{dir / "fifo", "it is a FIFO, not a regular file"},
                          Case{dir.path(), "it is a directory, not a regular file"},
                          Case{dir / "huge.txt", "it is 1048577 bytes, more than the 1048576 allowed"}}) {
        try {
            ScriptParser::load(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const ScriptError& e) {
            // These messages have no line number, because the refusal comes before any line is
            // parsed.
            EXPECT_EQ(std::string(e.what()), c.file.string() + ": cannot read the script: " + c.says);
        }
    }
}

} // namespace
