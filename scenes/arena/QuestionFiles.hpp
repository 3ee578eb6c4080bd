#pragma once

#include "game/arena/PreQuestionsObjects.hpp"
#include "game/arena/ReviveQuestionsObjects.hpp"

#include <filesystem>
#include <vector>

namespace engine {
class Log;
}

namespace scenes {

// Reads the arena's two question files (assets/arena/, described in FORMAT.md there): a JSON
// array of entries, each with every field of its kind. A file that is missing, is not JSON, or
// holds an entry that breaks a rule is refused whole with a QuestionFileError, so the ids of the
// entries (their places in the file) never shift.
//
// Revive questions need at least one wrong answer. Quiz questions show 1 to 4 options and at
// least one of the shown ones must be right; a list of options shorter than numberOfOptions is
// filled up with empty wrong ones, with a warning in the log.
class QuestionFiles {
public:
    static std::filesystem::path reviveFile(const std::filesystem::path& assets);
    static std::filesystem::path quizFile(const std::filesystem::path& assets);

    static std::vector<game::TapTiles::ReviveQuestionsObjects> readRevive(const std::filesystem::path& file);
    static std::vector<game::ArenaPreQuestions::PreQuestionsObjects>
    readQuiz(const std::filesystem::path& file, engine::Log& log);
};

} // namespace scenes
