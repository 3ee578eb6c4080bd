#pragma once

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/SaveGame.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

// A store over a fresh data directory (not yet created: the first save makes it), with its log captured.
// The helpers that look at the disk first wait for the store's writer, so they see what was saved.
class SaveGameFixture : public ::testing::Test {
protected:
    SaveGameFixture() { log.addSink(logged); }
    ~SaveGameFixture() override { save.flush(); }

    std::filesystem::path pathOf(const std::string& key) const { return data / key; }

    std::string fileText(const std::string& key) {
        save.flush();
        std::ifstream in(pathOf(key), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void writeFile(const std::string& key, const std::string& text) const {
        std::filesystem::create_directories(data);
        std::ofstream(pathOf(key), std::ios::binary) << text;
    }

    std::size_t entriesInDataDirectory() {
        save.flush();
        auto entries = std::filesystem::directory_iterator(data);
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    test::TempDir temp;
    std::filesystem::path data = temp / "save";
    std::shared_ptr<engine::CaptureLogSink> logged = std::make_shared<engine::CaptureLogSink>();
    engine::Log log;
    game::SaveGame save{data, log};
};
