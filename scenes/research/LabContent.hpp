#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// The lab's content files, in the content folder's research/ folder: the question table and the
// myth table (both read by game::CsvTable).
namespace scenes::research::content {

std::filesystem::path questionsFile(const engine::Engine& engine);
std::filesystem::path mythsFile(const engine::Engine& engine);

// The whole text of a content file; none (and an error in the log naming the file) when it is
// missing or cannot be read.
std::optional<std::string> read(engine::Engine& engine, const std::filesystem::path& file);

// How many questions the table holds (its data rows), without logging its problems: 0 when the
// file is missing. For the parts outside the lab that need to know (the menu's attention badge).
int questionCount(const engine::Engine& engine);

} // namespace scenes::research::content
