/*
 * Locates the lab's CSV files under the engine's asset path and reads them. readQuietly() does the
 * reading and returns a failure as text; read() logs that text, while questionCount() drops it and
 * answers 0.
 */
#include "scenes/research/LabContent.hpp"

#include "engine/core/Engine.hpp"
#include "game/research/CsvTable.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace scenes::research::content {

namespace {

// `problem` is written only on failure. An empty file counts as success and gives an empty string,
// not nullopt.
std::optional<std::string> readQuietly(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = "the file is missing";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Tested after the read, because bad() can report a failed read only once the bytes have been
    // asked for.
    if (!in.is_open() || in.bad()) {
        problem = "the file cannot be read";
        return std::nullopt;
    }
    return text;
}

} // namespace

std::filesystem::path questionsFile(const engine::Engine& engine) {
    return engine.assetPath() / "research" / "questions.csv";
}

std::filesystem::path mythsFile(const engine::Engine& engine) {
    return engine.assetPath() / "research" / "myths.csv";
}

std::optional<std::string> read(engine::Engine& engine, const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> text = readQuietly(file, problem);
    if (!text)
        engine.log().error("The research lab cannot read {}: {}", file.string(), problem);
    return text;
}

int questionCount(const engine::Engine& engine) {
    std::string problem;
    const std::optional<std::string> text = readQuietly(questionsFile(engine), problem);
    // The table is parsed afresh on each call.
    return text ? static_cast<int>(game::CsvTable::parse(*text).rows.size()) : 0;
}

} // namespace scenes::research::content
