// The layers' arrows point down only: app -> scenes -> game -> engine, with engine_sdl (the
// window back end, engine/sdl) beside the engine for app alone. The build enforces this through
// each layer's include root; these tests say plainly which line breaks it, and prove the roots
// themselves refuse an upward include.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = LP_SOURCE_DIR;

// The layer a path below the source root belongs to ("engine/sdl/X.hpp" is engine_sdl's).
std::string layerOf(const std::string& path) {
    if (path.rfind("engine/sdl/", 0) == 0)
        return "engine_sdl";
    return path.substr(0, path.find('/'));
}

const std::map<std::string, std::set<std::string>> mayInclude = {
    {"engine", {"engine"}},
    {"engine_sdl", {"engine", "engine_sdl"}},
    {"game", {"engine", "game"}},
    {"scenes", {"engine", "game", "scenes"}},
    {"app", {"engine", "engine_sdl", "game", "scenes", "app"}},
};

// Every line of a layer's sources that reaches above the layer, one message each.
std::vector<std::string> upwardIncludes() {
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::regex sdl(R"re(^\s*#\s*include\s*<SDL)re");
    std::vector<std::string> faults;
    for (const char* folder : {"engine", "game", "scenes", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".hpp")
                continue;
            const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
            const std::string layer = layerOf(file);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string where = file + ":" + std::to_string(number) + ": ";
                std::smatch match;
                if (std::regex_search(line, match, quoted)) {
                    const std::string included = match[1];
                    if (included.find("..") != std::string::npos)
                        faults.push_back(where + "includes \"" + included +
                                         "\" by a relative path; name headers from their layer's root");
                    else if (included.find('/') != std::string::npos &&
                             !mayInclude.at(layer).contains(layerOf(included)))
                        faults.push_back(where + "includes \"" + included + "\": the " + layer +
                                         " layer may not see the " + layerOf(included) +
                                         " layer (arrows point down: app -> scenes -> game -> engine)");
                } else if (layer != "engine_sdl" && layer != "app" && std::regex_search(line, sdl)) {
                    faults.push_back(where + "includes SDL: only engine/sdl (and app) may, so the engine "
                                             "runs on any back end");
                }
            }
        }
    }
    return faults;
}

TEST(LayeringTest, NoSourceIncludesALayerAboveItsOwn) {
    const auto faults = upwardIncludes();
    std::string report;
    for (const auto& fault : faults)
        report += "  " + fault + "\n";
    EXPECT_TRUE(faults.empty()) << "upward includes:\n" << report;
}

// Compiles one line with a layer's include root alone, as the build does.
int compileWith(const std::string& root, const std::string& include) {
    const fs::path probe = fs::path(LP_TEST_BINARY_DIR) / "layer-probe.cpp";
    std::ofstream(probe) << "#include \"" << include << "\"\n";
    const std::string command = std::string(LP_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I" + root + " " +
                                probe.string() + " > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(LayeringTest, TheEngineIncludeRootHidesTheLayersAboveIt) {
    const std::string engineRoot = std::string(LP_INCLUDE_ROOTS) + "/engine";
    EXPECT_EQ(compileWith(engineRoot, "engine/core/Engine.hpp"), 0) << "the engine's own headers compile";
    EXPECT_NE(compileWith(engineRoot, "game/foundation/SaveGame.hpp"), 0);
    EXPECT_NE(compileWith(engineRoot, "scenes/BuildList.hpp"), 0);
    EXPECT_NE(compileWith(engineRoot, "engine/sdl/SdlWindow.hpp"), 0) << "the window back end is not the engine's";
}

} // namespace
