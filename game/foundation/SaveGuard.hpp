#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The saved-state store's presence in the running game, on an object that outlives scene loads.
// It seals each frame's saves into one batch for the store's writer (late in the frame, after the
// scripts' updates), so what a frame saves together reaches the disk together or not at all.
// It makes the writer catch up when losing the disk would hurt most: before a scene
// changes (a load asked for this frame), when the application loses focus or is paused (a phone
// may end it in the background), and when the game ends. Each frame it passes on what the writer
// had to say to the log.
//
// When a save fails (a full disk, a read-only data folder), the player is told once, on
// `notice`, that progress cannot be saved and why; the game goes on. The first guard created is
// kept; later copies remove themselves, so any scene can build one.
class SaveGuard : public engine::Script {
public:
    static engine::Handle<SaveGuard> instance;

    engine::Handle<engine::GameObject> notice; // shown once, when saving first fails
    engine::Handle<engine::Text> noticeText;
    float noticeSeconds = 8; // real seconds the notice stays

    ~SaveGuard() override;

    void awake() override;
    void lateUpdate() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    bool noticeShown() const { return noticeShown_; }
    // "Progress cannot be saved: No space left on device. ..."
    static std::string noticeFor(const std::string& reason);

private:
    void flush();
    void showNotice(const std::string& reason);

    bool holdsFrames_ = false;
    int failuresBefore_ = 0;
    bool noticeShown_ = false;
    double hideAt_ = 0;
};

} // namespace game
