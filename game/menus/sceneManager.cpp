#include "game/menus/sceneManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"

namespace game {

namespace {

constexpr int fixedSceneOffset = 3;
constexpr int maxDayIndexDefault = 2; // so that Continue with nothing saved opens day 1 (index 3)

} // namespace

void sceneManager::start() {
    SaveGame(engine().persistentDataPath(), log()).save(keys::sceneOffset, fixedSceneOffset);
    if (sceneTransitionAnim)
        sceneTransitionAnim->gameObject().setActive(true);
}

void sceneManager::LoadScene(int index) {
    // A scene that is not there is refused before the cover goes up: covering the screen for a
    // second only to uncover it again would look like a hiccup.
    if (sceneTransitionAnim && engine().sceneList().at(index))
        loadWithTransition(index);
    else
        LoadSceneNoAnim(index);
}

// The time scale goes back to 1 only for a load that will happen: a refused one leaves a paused
// day paused.
bool sceneManager::loadNow(int index) {
    if (!engine().loadScene(index))
        return false;
    engine().setTimeScale(1);
    return true;
}

void sceneManager::LoadSceneNoAnim(int index) {
    loadNow(index);
}

void sceneManager::LoadNextLevel() {
    if (sceneTransitionAnim)
        loadWithTransition(std::nullopt);
    else
        LoadSceneNoAnim(engine().activeSceneIndex() + 1);
}

void sceneManager::ContinueScene() {
    LoadScene(continueSceneIndex());
}

int sceneManager::continueSceneIndex() const {
    return SaveGame(engine().persistentDataPath(), log()).load(keys::maxDayIndex, maxDayIndexDefault) + 1;
}

void sceneManager::LoadArenaMode() {
    LoadScene(engine().sceneList().count() - 1);
}

void sceneManager::ReloadScene() {
    if (engine().loadScene(engine().activeSceneName()))
        engine().setTimeScale(1);
}

void sceneManager::Exit() {
    engine().quit();
}

void sceneManager::loadWithTransition(std::optional<int> index) {
    startRoutine(transition(index));
}

engine::Routine sceneManager::transition(std::optional<int> index) {
    sceneTransitionAnim->setTrigger("Start");
    // The wait counts game time, but a scene that froze time (a paused day) would then never
    // leave: there the second is counted in real time, and the overlay (which plays in real
    // time) still covers the change.
    if (time().timeScale > 0)
        co_await engine::WaitForSeconds{transitionSeconds};
    else
        co_await engine::WaitForSecondsRealtime{transitionSeconds};
    // The scene after the last one is not there: uncover the scene and let its taps through again.
    if (!loadNow(index ? *index : engine().activeSceneIndex() + 1) && sceneTransitionAnim)
        sceneTransitionAnim->setTrigger("Lift");
}

} // namespace game
