/*
 * Parses the table's text, then walks its rows and the record list in step, filling one record per
 * row. Parsing, filling and the row-count check add to one warning list, which is logged once at
 * the end.
 */
#include "game/research/CSVToQuestions.hpp"

#include "engine/core/Engine.hpp"
#include "game/research/CsvTable.hpp"
#include "game/research/Questions.hpp"

#include <optional>

namespace game {

namespace {

// The values are cell indexes: firstWrong is 4, so lastWrong is 6 and a full row has 7 columns.
enum Column { id, difficulty, question, correct, firstWrong, lastWrong = firstWrong + 2 };
constexpr std::size_t columns = lastWrong + 1;

// The exact word, case included: "easy" is not a difficulty.
std::optional<Questions::Difficulty> difficultyNamed(const std::string& word) {
    for (const auto level :
         {Questions::Difficulty::easy, Questions::Difficulty::medium, Questions::Difficulty::hard})
        if (word == Questions::difficultyWord(level))
            return level;
    return std::nullopt;
}

void fill(Questions& record, const CsvTable::Row& row, std::vector<CsvTable::Warning>& warnings) {
    const auto& cells = row.cells;
    auto warn = [&](std::string message) { warnings.push_back({row.line, std::move(message)}); };
    // Each cell is read only after a size check, since a short row still reaches this function.
    if (cells.size() > difficulty) {
        if (auto level = difficultyNamed(cells[difficulty]))
            record.difficulty = *level;
        else
            warn("unknown difficulty word \"" + cells[difficulty] +
                 "\"; the words are Easy, Medium and Hard");
    }
    if (cells.size() > question) {
        record.Question = cells[question];
        // Assigned here and extended below with the right answer on a second line, so loading
        // again does not pile up text.
        record.QuestionAnswerPreview = cells[question];
    }
    if (cells.size() > correct) {
        record.correctAnswer = cells[correct];
        record.QuestionAnswerPreview += "\n" + cells[correct];
    }
    // Old answers go first, or a second load would append to them.
    record.wrongAnswer.clear();
    for (std::size_t c = firstWrong; c < cells.size() && c <= lastWrong; ++c)
        record.wrongAnswer.push_back(cells[c]);
    // At least 5 cells and at most 7 pass without a warning.
    CsvTable::checkCells(row, firstWrong + 1, columns,
                         "id, difficulty, question, correct and at least one wrong answer", warnings);
}

} // namespace

void CSVToQuestions::LoadQuestions() {
    CsvTable table = CsvTable::parse(csvAsset);
    std::size_t filled = 0;
    for (const CsvTable::Row& row : table.rows) {
        // Checked before a record is taken: with 10 records, the 11th row brings the warning and
        // ends the loop.
        if (filled == questions.size()) {
            table.warnings.push_back(
                {row.line, "the table has " + std::to_string(table.rows.size()) + " questions and the lab " +
                               std::to_string(questions.size()) + " records; the rest are not loaded"});
            break;
        }
        // An unset handle still uses up its row, which keeps later rows matched to their own
        // records.
        if (Questions* record = questions[filled++].get())
            fill(*record, row, table.warnings);
    }
    CsvTable::report(log(), csvAssetName, table.warnings);
}

} // namespace game
