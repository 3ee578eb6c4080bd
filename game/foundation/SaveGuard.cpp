#include "game/foundation/SaveGuard.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveGame.hpp"

#include <fmt/format.h>

namespace game {

engine::Handle<SaveGuard> SaveGuard::instance;

void SaveGuard::awake() {
    if (instance && instance.get() != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
    SaveWriter::shared().holdFrames();
    holdsFrames_ = true;
    // Only this run's failures are news to the player.
    failuresBefore_ = SaveGame(engine().persistentDataPath(), log()).trouble().failedSaves;
    if (notice)
        notice->setActive(false);
}

std::string SaveGuard::noticeFor(const std::string& reason) {
    return fmt::format("Progress cannot be saved: {}.\nYou can keep playing, but what you win now "
                       "will not be kept.",
                       reason.empty() ? "the save folder cannot be written" : reason);
}

void SaveGuard::lateUpdate() {
    // A store made here writes what the writer has to say to the log.
    const SaveGame save(engine().persistentDataPath(), log());
    const SaveTrouble trouble = save.trouble();
    if (!noticeShown_ && trouble.failedSaves > failuresBefore_)
        showNotice(trouble.lastReason);
    if (notice && notice->activeSelf() && time().unscaledTime >= hideAt_)
        notice->setActive(false);
    // The new scene is built at the start of the next frame.
    if (engine().sceneLoadPending())
        flush();
    else
        SaveWriter::shared().seal();
}

void SaveGuard::showNotice(const std::string& reason) {
    noticeShown_ = true;
    const std::string text = noticeFor(reason);
    log().warning("{}", text);
    if (noticeText)
        noticeText->setText(text);
    if (notice)
        notice->setActive(true);
    hideAt_ = time().unscaledTime + noticeSeconds;
}

void SaveGuard::onApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        flush();
}

void SaveGuard::onApplicationPause(bool paused) {
    if (paused)
        flush();
}

void SaveGuard::onDestroy() {
    if (instance.get() != this)
        return;
    instance.reset();
    flush();
}

// Also when the engine goes without destroying its objects one by one.
SaveGuard::~SaveGuard() {
    if (holdsFrames_)
        SaveWriter::shared().releaseFrames();
}

void SaveGuard::flush() {
    SaveGame(engine().persistentDataPath(), log()).flush();
}

} // namespace game
