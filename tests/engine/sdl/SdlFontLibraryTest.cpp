/*
 * Measures text with real font folders: a library given only an empty folder warns and returns a
 * width of 0, and one that also gets the system folder returns real widths.
 */
#include "engine/sdl/SdlFontLibrary.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Log.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

TEST(SdlFontLibraryTest, FindsTheSystemFontAndNamesTheFoldersWhenThereIsNone) {
    Log log;
    auto capture = std::make_shared<CaptureLogSink>();
    log.addSink(capture);
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("lp-no-fonts-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);

    SdlFontLibrary missing(log, {empty});
    EXPECT_FALSE(missing.available());
    EXPECT_EQ(missing.width("text", {20}), 0);
    EXPECT_TRUE(capture->contains(empty.string()));
    EXPECT_TRUE(capture->contains("fonts-dejavu-core"));

    // The empty folder comes first again, so the search has to go on to the next one, and without
    // a second warning, as the count below checks.
    SdlFontLibrary found(log, {empty, SdlFontLibrary::systemFolder});
    ASSERT_TRUE(found.available());
    const float regular = found.width("Lockdown", {20}),
                bold = found.width("Lockdown", {20, Color::black(), true});
    EXPECT_GT(regular, 40);
    EXPECT_GT(bold, regular);
    // Glyph widths may round differently at each size, hence the slack of 3.
    EXPECT_NEAR(found.width("Lockdown", {40}), 2 * regular, 3);
    EXPECT_EQ(capture->count("No font"), 1u);
    std::filesystem::remove_all(empty);
}

} // namespace
