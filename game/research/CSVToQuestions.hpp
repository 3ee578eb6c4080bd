#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace game {

class Questions;

// Copies the question table into the lab's records ("Load Q from asset"): data row r fills record
// r with its difficulty word (Easy, Medium or Hard, exactly), its question, its right answer and up
// to three wrong answers (columns id, difficulty, question, correct, wrong1, wrong2, wrong3).
// Problems are logged with the file and line, and the row still fills its record as well as it can:
// an unknown difficulty word leaves the difficulty as it was, missing cells leave texts empty, cells
// past the seventh are ignored. A table with more rows than records fills every record, says so
// and stops.
class CSVToQuestions : public engine::Script {
public:
    std::string csvAsset;     // the table's text
    std::string csvAssetName; // its file, for messages
    std::vector<engine::Handle<Questions>> questions;

    void LoadQuestions();
};

} // namespace game
