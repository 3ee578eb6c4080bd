/*
 * Turns script text into commands sorted by time, or throws a ScriptError that names the source
 * and line. Each line is trimmed, split into tokens and checked for its time and command word; the
 * remaining tokens are then read according to the command's kind. The helpers throw messages
 * without a place, and the parse loop adds it, so they need not know where they are. The first bad
 * line ends the parse, so no partial script is returned.
 */
#include "app/automation/ScriptParser.hpp"

#include "app/automation/ScriptError.hpp"
#include "engine/input/Keys.hpp"
#include "game/foundation/MessageText.hpp"
#include "game/foundation/RegularFile.hpp"
#include "game/foundation/TextFile.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace {

using Kind = ScriptCommand::Kind;
using game::shownInMessage;

// Far beyond any script a person writes; stops a wrong path (or /dev/zero) from being slurped.
constexpr std::size_t maxScriptBytes = 1u << 20;
// Seconds, world units, pixels and slider values beyond this are a typing slip, not a test.
constexpr int largestNumber = 1'000'000;

// The keys a script may press: those the engine names, and the letters and digits.
constexpr const char* namedKeys[] = {engine::keys::escape,    engine::keys::space, engine::keys::enter,
                                     engine::keys::keypadEnter, engine::keys::backspace, engine::keys::tab,
                                     engine::keys::left,      engine::keys::right, engine::keys::up,
                                     engine::keys::down};

// Compares without regard to case. The casts matter because std::tolower is undefined for a
// negative char, which a byte outside ASCII can be.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Single letters and digits pass without being in the table, and longer names must match an entry
// in it. The name is only checked here: the command keeps the spelling the script used.
bool isKeyName(std::string_view name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return true;
    return std::any_of(std::begin(namedKeys), std::end(namedKeys),
                       [&](const char* key) { return sameName(name, key); });
}

// Built from the same table that isKeyName searches, so the error message cannot drift from what
// is accepted.
std::string keyNames() {
    std::string names;
    for (const char* key : namedKeys)
        names += std::string(names.empty() ? "" : ", ") + key;
    return names + ", or a letter or digit (A, 7)";
}

struct Token {
    std::string text;
    bool quoted = false;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// The body of a quoted text, from just after its opening quote; `at` ends just after the closing one.
std::string readQuoted(std::string_view line, std::size_t& at) {
    std::string text;
    // `at` is shared with the caller and moves past each character as it is read, so on return
    // tokenize carries on right after the closing quote.
    while (at < line.size()) {
        const char c = line[at++];
        if (c == '"')
            return text;
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, and is reported as a missing
        // closing quote.
        if (at == line.size())
            break;
        switch (const char escaped = line[at++]) {
        case '"':
            text += '"';
            break;
        case '\\':
            text += '\\';
            break;
        case 'n':
            text += '\n';
            break;
        default:
            throw ScriptError(fmt::format("unknown escape '\\{}' in a quoted text (use \\\" \\\\ or \\n)",
                                          shownInMessage(std::string_view(&escaped, 1))));
        }
    }
    throw ScriptError("a quoted text has no closing quote");
}

// Splits a line into words and quoted texts. A '#' that starts a word starts a comment, so names
// such as "Day#1" keep theirs.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && isSpace(line[at]))
            ++at;
        // Looked at only where a token would begin: `at 2 quit # done` yields three tokens, while
        // the # in Day#1 is taken by the word loop below. A blank or comment line yields no tokens
        // at all.
        if (at == line.size() || line[at] == '#')
            return tokens;
        if (line[at] == '"') {
            ++at;
            tokens.push_back({readQuoted(line, at), true});
            // Refuses "Start"Button, which would otherwise split silently into two arguments.
            if (at < line.size() && !isSpace(line[at]))
                throw ScriptError(fmt::format("a quoted text must be followed by a space, got '{}'",
                                              shownInMessage(line.substr(at, 1))));
            continue;
        }
        const std::size_t start = at;
        // The index has already moved past the quote when the message is made, so the word shown
        // ends with the offending quote.
        while (at < line.size() && !isSpace(line[at]))
            if (line[at++] == '"')
                throw ScriptError(fmt::format("a quote inside the word '{}': quote the whole name",
                                              shownInMessage(line.substr(start, at - start))));
        tokens.push_back({std::string(line.substr(start, at - start)), false});
    }
}

// A number as written, or none when the word is not one. A number too large for any use (or not
// finite, "inf", "1e400") is refused outright, since a float would turn it into an infinity.
std::optional<double> number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // An out-of-range result is let through here so that 1e400 gets the range message below
    // instead of being called no number. Requiring the whole word to be consumed rejects 1.5x, and
    // an empty word fails as well, which oneNumber relies on.
    if ((error != std::errc{} && error != std::errc::result_out_of_range) || stop != end)
        return std::nullopt;
    if (error == std::errc{} && !std::isfinite(value))
        return std::nullopt; // "inf" and "nan" are words, not numbers
    // The error code is tested first because from_chars leaves `value` untouched when out of
    // range, so it would still be 0 and pass the size test.
    if (error == std::errc::result_out_of_range || std::fabs(value) > largestNumber)
        throw ScriptError(fmt::format("'{}' is out of range: numbers lie between -{} and {}",
                                      shownInMessage(text), largestNumber, largestNumber));
    return value;
}

// The arguments after the command word, taken one by one with messages that name the command.
class Arguments {
public:
    // `first` is the index of the first argument; parseLine passes 3, past "at", the time and the
    // command word.
    Arguments(std::string_view keyword, std::vector<Token> tokens, std::size_t first)
        : keyword_(keyword), tokens_(std::move(tokens)), next_(first) {}

    // An empty quoted text is refused like a missing one, since every command that takes a name
    // needs something to look for or write to.
    std::string name(std::string_view what = "a name") {
        if (next_ == tokens_.size() || tokens_[next_].text.empty())
            throw ScriptError(fmt::format("'{}' needs {}", keyword_, what));
        return tokens_[next_++].text;
    }
    // Unlike name, this accepts "", so a script can submit an empty text to an input field.
    std::string text() {
        if (next_ == tokens_.size())
            throw ScriptError(fmt::format("'{}' needs a text in quotes", keyword_));
        return tokens_[next_++].text;
    }
    engine::Vector2 twoNumbers() {
        std::optional<double> values[2];
        for (auto& value : values) {
            // Comparing addresses tells which number is missing: `tap` alone got nothing, `tap 3`
            // got only one.
            if (next_ == tokens_.size())
                throw ScriptError(fmt::format("'{}' needs two numbers, got {}", keyword_,
                                              &value == &values[0] ? "nothing" : "only one"));
            value = number(tokens_[next_].text);
            if (!value)
                throw ScriptError(fmt::format("'{}' needs two numbers, got '{}'", keyword_,
                                              shownInMessage(tokens_[next_].text)));
            ++next_;
        }
        return {static_cast<float>(*values[0]), static_cast<float>(*values[1])};
    }
    float oneNumber() {
        // A missing argument is read as an empty word, which number refuses and shown prints as
        // "nothing", so one check serves both a missing and a bad argument.
        const std::string word = next_ < tokens_.size() ? tokens_[next_].text : "";
        const std::optional<double> value = number(word);
        if (!value)
            throw ScriptError(fmt::format("'{}' needs a number, got {}", keyword_, shown(word)));
        ++next_;
        return static_cast<float>(*value);
    }
    int index() {
        const std::string word = next_ < tokens_.size() ? tokens_[next_].text : "";
        int value = 0;
        auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars accepts a minus sign for an int, hence the separate test for negatives. 2.5
        // fails because reading stops at the point, and a value too large for an int fails through
        // the error code.
        if (word.empty() || error != std::errc{} || stop != word.data() + word.size() || value < 0)
            throw ScriptError(
                fmt::format("'{}' needs an option index (0, 1, ...), got {}", keyword_, shown(word)));
        ++next_;
        return value;
    }
    bool onOff() {
        const std::string word = next_ < tokens_.size() ? tokens_[next_].text : "";
        // Case matters here: On or OFF is refused.
        if (word != "on" && word != "off")
            throw ScriptError(fmt::format("'{}' needs on or off, got {}", keyword_, shown(word)));
        ++next_;
        return word == "on";
    }
    // Called after a command has taken its arguments, so a surplus word is an error and not
    // ignored: `release 3 4` fails on the 3.
    void end() const {
        if (next_ < tokens_.size())
            throw ScriptError(fmt::format("'{}' takes nothing more, got '{}'", keyword_,
                                          shownInMessage(tokens_[next_].text)));
    }

private:
    static std::string shown(const std::string& word) {
        return word.empty() ? "nothing" : "'" + shownInMessage(word) + "'";
    }

    // A view, not a copy, so the word must outlive this object; parseLine passes a string literal
    // from ScriptCommand::keyword.
    std::string_view keyword_;
    std::vector<Token> tokens_;
    std::size_t next_;
};

// A new kind has to be added here as well as to the enum and to keyword; if it is left out, its
// word is reported as an unknown command.
constexpr Kind allKinds[] = {Kind::Click,      Kind::Tap,     Kind::TapScreen, Kind::Hold,
                             Kind::HoldScreen, Kind::Release, Kind::Joystick,  Kind::Key,
                             Kind::Focus,      Kind::Pause,   Kind::Text,      Kind::Slider,
                             Kind::Toggle,     Kind::Dropdown, Kind::Screenshot, Kind::Dump,
                             Kind::Quit};

std::optional<Kind> kindNamed(std::string_view word) {
    for (Kind kind : allKinds)
        if (ScriptCommand::keyword(kind) == word)
            return kind;
    return std::nullopt;
}

// Fills only the fields that the kind uses and leaves the others at their defaults. Reading order
// is the order of words in the script, so for `slider Volume 0.5` the name must be taken before
// the number.
void readArguments(ScriptCommand& command, Arguments& args) {
    switch (command.kind) {
    case Kind::Click:
        command.name = args.name();
        break;
    case Kind::Key:
        command.name = args.name("a key name");
        if (!isKeyName(command.name))
            throw ScriptError(
                fmt::format("unknown key '{}'; the keys are {}", shownInMessage(command.name), keyNames()));
        break;
    case Kind::Tap:
    case Kind::TapScreen:
    case Kind::Hold:
    case Kind::HoldScreen:
        command.point = args.twoNumbers();
        break;
    case Kind::Joystick:
        command.point = args.twoNumbers();
        // Both axes are checked separately, so `joystick 1 -1` is accepted although the stick's
        // length is above 1, and `joystick 1.2 0` is refused.
        if (std::fabs(command.point.x) > 1 || std::fabs(command.point.y) > 1)
            throw ScriptError(
                fmt::format("'joystick' values lie in [-1, 1], got {} {}", command.point.x, command.point.y));
        break;
    case Kind::Focus:
    case Kind::Pause:
        command.on = args.onOff();
        break;
    case Kind::Text:
        command.name = args.name("the name of an input field");
        command.text = args.text();
        break;
    case Kind::Slider:
        command.name = args.name("the name of a slider");
        command.value = args.oneNumber();
        break;
    case Kind::Toggle:
        command.name = args.name("the name of a toggle");
        command.on = args.onOff();
        break;
    case Kind::Dropdown:
        command.name = args.name("the name of a drop-down");
        command.index = args.index();
        break;
    case Kind::Screenshot:
    case Kind::Dump:
        command.name = args.name("a file name");
        break;
    case Kind::Release:
    case Kind::Quit:
        break;
    }
    // Shared by all kinds, including release and quit, which take no arguments and only reach this
    // check.
    args.end();
}

ScriptCommand parseLine(std::string_view line) {
    std::vector<Token> tokens = tokenize(line);
    // The first token is read without a size check: the caller must pass a line that is neither
    // blank nor a comment, which parse ensures. Later tokens are each preceded by a size check.
    if (tokens[0].text != "at")
        throw ScriptError(
            fmt::format("a command starts with 'at T', got '{}'", shownInMessage(tokens[0].text)));
    if (tokens.size() < 2)
        throw ScriptError("'at' needs a time in seconds");
    const std::optional<double> time = number(tokens[1].text);
    if (!time)
        throw ScriptError(
            fmt::format("'at' needs a time in seconds, got '{}'", shownInMessage(tokens[1].text)));
    if (*time < 0)
        throw ScriptError(
            fmt::format("the time must not be negative, got '{}'", shownInMessage(tokens[1].text)));
    if (tokens.size() < 3)
        throw ScriptError(fmt::format("'at {}' needs a command", shownInMessage(tokens[1].text)));
    const std::optional<Kind> kind = kindNamed(tokens[2].text);
    if (!kind)
        throw ScriptError(fmt::format("unknown command '{}'", shownInMessage(tokens[2].text)));

    ScriptCommand command;
    command.time = *time;
    command.kind = *kind;
    // The tokens are moved away here, so nothing after this line may use them.
    Arguments args(ScriptCommand::keyword(*kind), std::move(tokens), 3);
    readArguments(command, args);
    // The line number and source text are still unset; parse fills them in.
    return command;
}

// Narrows the view without copying, so the result is valid only as long as the text it came from.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isSpace(line.back()))
        line.remove_suffix(1);
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    return line;
}

} // namespace

AutomationScript ScriptParser::parse(std::string_view text, const std::string& source) {
    AutomationScript script;
    script.source = source;
    if (game::TextFile::isUtf16(text))
        throw ScriptError(fmt::format("{}: the script is in UTF-16; save the file as UTF-8", source));
    int lineNumber = 0;
    for (const std::string_view raw : game::TextFile::lines(game::TextFile::withoutByteOrderMark(text))) {
        const std::string_view line = trimmed(raw);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        try {
            ScriptCommand command = parseLine(line);
            command.line = lineNumber;
            // Copied because `line` is a view into the caller's text, which the script may
            // outlive.
            command.source = std::string(line);
            script.commands.push_back(std::move(command));
        } catch (const ScriptError& e) {
            // Adds the place to the message, giving for example "script.txt:7: 'at' needs a time
            // in seconds".
            throw ScriptError(fmt::format("{}:{}: {}", source, lineNumber, e.what()));
        }
    }
    // Lines may be written in any time order. Stability matters for equal times: `at 2 quit`, `at
    // 1 click A`, `at 1 click B` becomes click A, click B, quit, while a plain sort could swap the
    // two clicks.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return script;
}

AutomationScript ScriptParser::load(const std::filesystem::path& file) {
    try {
        // Only read failures are caught and reworded below. A ScriptError from parse passes
        // through unchanged, since it already starts with the file's path.
        return parse(game::readRegularFile(file, maxScriptBytes), file.string());
    } catch (const game::RegularFileError& e) {
        throw ScriptError(fmt::format("{}: cannot read the script: {}", file.string(), e.what()));
    }
}

} // namespace app
