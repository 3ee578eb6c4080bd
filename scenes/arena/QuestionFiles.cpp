/*
 * Reads the revive and quiz questions from JSON files and checks them before the game sees them. A
 * file is loaded whole and must be a non-empty list; each element is then wrapped in an entry
 * reader that fetches fields by name and type. The first problem throws QuestionFileError, so a
 * caller gets either all the questions or none. The one tolerated slip is a quiz question with too
 * few options, which is logged and filled up.
 */
#include "scenes/arena/QuestionFiles.hpp"

#include "engine/core/Log.hpp"
#include "scenes/arena/QuestionFileError.hpp"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace scenes {

namespace {

using nlohmann::json;

// One entry of a file, read field by field; every complaint names the file and the entry.
class Entry {
public:
    // Keeps references to the path and the JSON value, so both must outlive the entry; the readers
    // hold them in the enclosing function for the whole loop. Other values than objects are
    // refused here, which lets the field readers look up names without checking again.
    Entry(const std::filesystem::path& file, std::size_t index, const json& value)
        : file_(file), index_(index), value_(value) {
        if (!value_.is_object())
            fail("is not an object with the question's fields");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw QuestionFileError(fmt::format("{}: entry {}: {}", file_.string(), index_, what));
    }

    // The reference points into the parsed document and is valid only while that document lives.
    const json& field(const char* name) const {
        const auto found = value_.find(name);
        if (found == value_.end())
            fail(fmt::format("no \"{}\"", name));
        return *found;
    }

    // Checks the type only: a number or null is refused, but an empty string is accepted.
    std::string text(const char* name) const {
        const json& value = field(name);
        if (!value.is_string())
            fail(fmt::format("\"{}\" is not a text", name));
        return value.get<std::string>();
    }

    // An empty list is returned as it is; a caller that needs at least one text must check for it.
    std::vector<std::string> texts(const char* name) const {
        const json& value = field(name);
        if (!value.is_array())
            fail(fmt::format("\"{}\" is not a list of texts", name));
        std::vector<std::string> all;
        for (const json& item : value) {
            if (!item.is_string())
                fail(fmt::format("\"{}\" holds something that is not a text", name));
            all.push_back(item.get<std::string>());
        }
        return all;
    }

    // A whole number from `min` to `max`.
    int whole(const char* name, int min, int max) const {
        // Only integers pass, so 3.0 is refused although its value is whole. The range is checked
        // as long long before narrowing: 4294967297 would turn into 1 if cast to a 32-bit int
        // first, and so slip through as valid.
        const json& value = field(name);
        if (!value.is_number_integer())
            fail(fmt::format("\"{}\" is not a whole number", name));
        const auto number = value.get<long long>();
        if (number < min || number > max)
            fail(fmt::format("\"{}\" must be {} to {}", name, min, max));
        return static_cast<int>(number);
    }

    const std::filesystem::path& file() const { return file_; }
    std::size_t index() const { return index_; }

private:
    const std::filesystem::path& file_;
    std::size_t index_;
    const json& value_;
};

// Returns a list with at least one element, or throws. An empty file fails as "not JSON", while a
// file holding just [] parses and is refused by the last check, so the readers' loops run at least
// once.
json readArray(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw QuestionFileError(fmt::format("{}: cannot be read (missing or not allowed)", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    json all;
    try {
        all = json::parse(text.str());
    } catch (const json::parse_error& e) {
        // The parser's message says where it stopped: "... at line 3, column 5: ...".
        throw QuestionFileError(fmt::format("{}: not JSON: {}", file.string(), e.what()));
    }
    if (!all.is_array())
        throw QuestionFileError(fmt::format("{}: the file must hold a list of entries", file.string()));
    if (all.empty())
        throw QuestionFileError(fmt::format("{}: the list holds no questions", file.string()));
    return all;
}

// Reads one option, counted from 0 in messages. The end check must come before the type check,
// since a missing field cannot be dereferenced. The flag has to be a real true or false; 1 or
// "true" is refused.
game::ArenaPreQuestions::Answer readAnswer(const Entry& entry, std::size_t option, const json& value) {
    const std::string where = fmt::format("option {}", option);
    if (!value.is_object())
        entry.fail(where + " is not an object with \"AnswerText\" and \"isCorrectAnswer\"");
    const auto text = value.find("AnswerText");
    const auto correct = value.find("isCorrectAnswer");
    if (text == value.end() || !text->is_string())
        entry.fail(where + " has no text \"AnswerText\"");
    if (correct == value.end() || !correct->is_boolean())
        entry.fail(where + " has no true or false \"isCorrectAnswer\"");
    return {text->get<std::string>(), correct->get<bool>()};
}

} // namespace

// Only joins the path; whether the file exists comes out when it is read.
std::filesystem::path QuestionFiles::reviveFile(const std::filesystem::path& assets) {
    return assets / "arena" / "revive-questions.json";
}

std::filesystem::path QuestionFiles::quizFile(const std::filesystem::path& assets) {
    return assets / "arena" / "quiz-questions.json";
}

std::vector<game::TapTiles::ReviveQuestionsObjects>
QuestionFiles::readRevive(const std::filesystem::path& file) {
    const json all = readArray(file);
    std::vector<game::TapTiles::ReviveQuestionsObjects> questions;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Entry entry(file, i, all[i]);
        game::TapTiles::ReviveQuestionsObjects question;
        question.QuestionText = entry.text("QuestionText");
        question.CorrectAnswerText = entry.text("CorrectAnswerText");
        question.WrongAnswerText = entry.texts("WrongAnswerText");
        question.SolutionText = entry.text("SolutionText");
        question.source = entry.text("source");
        // The reader accepts an empty list, but a revive question needs a wrong answer to offer
        // beside the right one.
        if (question.WrongAnswerText.empty())
            entry.fail("\"WrongAnswerText\" holds no wrong answer");
        questions.push_back(std::move(question));
    }
    return questions;
}

std::vector<game::ArenaPreQuestions::PreQuestionsObjects>
QuestionFiles::readQuiz(const std::filesystem::path& file, engine::Log& log) {
    using game::ArenaPreQuestions::PreQuestionsObjects;
    const json all = readArray(file);
    std::vector<PreQuestionsObjects> questions;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Entry entry(file, i, all[i]);
        PreQuestionsObjects question;
        question.questionText = entry.text("questionText");
        // The lower limit of 1 guarantees a shown option, and the upper one matches the number of
        // option buttons the quiz panel builds.
        question.numberOfOptions = entry.whole("numberOfOptions", 1, PreQuestionsObjects::maxOptions);
        const json& options = entry.field("AnswerText");
        if (!options.is_array())
            entry.fail("\"AnswerText\" is not a list of options");
        for (std::size_t option = 0; option < options.size(); ++option)
            question.AnswerText.push_back(readAnswer(entry, option, options[option]));
        question.solutionText = entry.text("solutionText");
        question.source = entry.text("source");

        // With numberOfOptions 4 and three answers given, a warning is logged and fillUp is
        // called. It has to bring the list up to numberOfOptions, because the loop below indexes
        // that far. Surplus answers are kept without a warning.
        if (static_cast<int>(question.AnswerText.size()) < question.numberOfOptions) {
            log.warning("{}: entry {}: {} options shown but {} given; the rest are left empty", file.string(),
                        i, question.numberOfOptions, question.AnswerText.size());
            question.fillUp();
        }
        bool anyRight = false;
        // Looks only at the options that are shown: with numberOfOptions 2 and the right answer in
        // third place, the player could never pick it, so the file is refused.
        for (int option = 0; option < question.numberOfOptions; ++option)
            anyRight = anyRight || question.AnswerText[static_cast<std::size_t>(option)].isCorrectAnswer;
        if (!anyRight)
            entry.fail("none of the shown options is marked right (\"isCorrectAnswer\": true)");
        questions.push_back(std::move(question));
    }
    return questions;
}

} // namespace scenes
