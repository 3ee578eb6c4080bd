#include "scenes/common/SaveNotice.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveGuard.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr float frame = 1.0f / 60.0f;

// The data directory sits in a folder that does not exist, and the store makes only the last
// folder of the path: every save fails, as on a disk that cannot be written.
TEST(SaveNoticeTest, ThePlayerIsToldOnceThatProgressCannotBeSavedAndWhy) {
    const test::TempDir temp;
    engine::Engine engine{engine::EngineSettings{temp / "gone" / "save", 1, nullptr, nullptr, LP_ASSET_DIR}};
    auto logged = std::make_shared<engine::CaptureLogSink>();
    engine.log().addSink(logged);
    engine.sceneList().add("First", scenes::buildSaveNotice);
    engine.sceneList().add("Second", scenes::buildSaveNotice);
    engine.loadScene(0);
    engine.step(frame);
    const game::SaveGuard* guard = game::SaveGuard::instance.get();
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(guard->notice && guard->noticeText);
    EXPECT_FALSE(guard->notice->activeSelf());

    game::SaveGame save(engine.persistentDataPath(), engine.log());
    save.save(game::keys::coins, 1250);
    save.flush();
    engine.step(frame);
    EXPECT_TRUE(guard->notice->activeSelf());
    EXPECT_THAT(guard->noticeText->text(), ::testing::HasSubstr("Progress cannot be saved"));
    EXPECT_THAT(guard->noticeText->text(), ::testing::HasSubstr("No such file or directory"));
    EXPECT_TRUE(logged->contains("Could not save key \"coins\""));

    engine.loadScene(1); // the guard and its notice outlive the load; no second guard is made
    engine.runFrames(10 * 60, frame);
    EXPECT_EQ(game::SaveGuard::instance.get(), guard);
    EXPECT_EQ(engine.findObjectsOfType<game::SaveGuard>(true).size(), 1u);
    EXPECT_FALSE(guard->notice->activeSelf()) << "the notice goes after a while";

    save.save(game::keys::coins, 1300);
    save.flush();
    engine.runFrames(2, frame);
    EXPECT_FALSE(guard->notice->activeSelf()) << "told once is enough";
}

} // namespace
