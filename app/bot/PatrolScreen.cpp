/*
 * Reads the state of a patrol day out of the engine's live objects, for a bot to judge. Objects
 * that a day has one of are searched for once and kept as handles, while the car, roads, barriers
 * and bombs are searched for afresh on each call. What is kept but inactive in the hierarchy is
 * reported as absent, so a hidden panel or control looks the same as a missing one. Nothing here
 * changes the game; only the kept handles change.
 */
#include "app/bot/PatrolScreen.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/FloatingJoystick.hpp"
#include "engine/ui/RectTransform.hpp" // FloatingJoystick.hpp needs it complete
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/patrol/CoronaBomb.hpp"
#include "game/patrol/GameManager.hpp"
#include "game/patrol/HealthBar.hpp"
#include "game/patrol/PatrolTags.hpp"
#include "game/patrol/PlayerCollide.hpp"

#include <cctype>
#include <charconv>

namespace app {

namespace {

// Reads the first run of digits and ignores what surrounds it: "x3 / 10" gives 3, and "-5" gives 5
// because the sign is skipped. A run too large for an int ends the search with no number, even if
// a smaller one follows.
std::optional<int> firstNumber(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            continue;
        int number = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), number);
        if (error == std::errc{})
            return number;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// The search runs on the first call only, and its result is kept even when it found nothing.
// Activity is checked on each call instead, so an object that is hidden now and shown later needs
// no new search.
template <class T>
T* PatrolScreen::once(std::optional<engine::Handle<T>>& kept) const {
    if (!kept)
        kept = engine::Handle<T>(engine_.findObjectOfType<T>(true));
    T* found = kept->get();
    return found && found->gameObject().activeInHierarchy() ? found : nullptr;
}

const game::GameManager* PatrolScreen::referee() const {
    return once(referee_);
}

// A name the screen shows once is looked for again only when that object has gone.
const engine::GameObject* PatrolScreen::named(std::string_view name) const {
    auto kept = named_.find(name);
    if (kept == named_.end() || !kept->second) {
        engine::GameObject* found = engine_.find(name);
        if (!found)
            return nullptr;
        // Replaces a handle whose object has gone, which a plain insert would leave in place under
        // the same name.
        kept = named_.insert_or_assign(std::string(name), engine::Handle<engine::GameObject>(found)).first;
    }
    const engine::GameObject* object = kept->second.get();
    return object->activeInHierarchy() ? object : nullptr;
}

std::optional<engine::Vector2> PatrolScreen::car() const {
    const engine::GameObject* car = engine_.findWithTag(game::tags::player);
    if (!car)
        return std::nullopt;
    return car->transform().position().xy();
}

bool PatrolScreen::shieldUp() const {
    const engine::GameObject* car = engine_.findWithTag(game::tags::player);
    const game::PlayerCollide* contact = car ? car->getComponent<game::PlayerCollide>() : nullptr;
    // The shield is judged by its effect object being active, not by a timer or a flag.
    return contact && contact->particleSystemShield && contact->particleSystemShield->activeInHierarchy();
}

std::vector<engine::Vector2> PatrolScreen::roadTiles() const {
    std::vector<engine::Vector2> tiles;
    for (const engine::GameObject* tile : engine_.findGameObjectsWithTag(game::tags::road))
        tiles.push_back(tile->transform().position().xy());
    return tiles;
}

// A tile's barrier, and its looks while going up, are what a tile shows on top of its road.
std::vector<engine::Vector2> PatrolScreen::barrierTiles() const {
    std::vector<engine::Vector2> tiles;
    for (const engine::GameObject* tile : engine_.findGameObjectsWithTag(game::tags::road))
        for (const engine::Transform* part : tile->transform().children())
            if (part->gameObject().activeSelf()) {
                tiles.push_back(tile->transform().position().xy());
                // One active child is enough; without the break a tile with two would be listed
                // twice.
                break;
            }
    return tiles;
}

std::vector<PatrolScreen::Bomb> PatrolScreen::bombs() const {
    std::vector<Bomb> bombs;
    // The radius is passed on as it is; PatrolPlan adds its own margin, so a radius of 2 rules out
    // road tiles up to 2.8 away.
    for (const game::CoronaBomb* bomb : engine_.findObjectsOfType<game::CoronaBomb>())
        bombs.push_back({bomb->transform().position().xy(), bomb->BlastRadius});
    return bombs;
}

std::optional<int> PatrolScreen::health() const {
    const game::HealthBar* bar = once(health_);
    if (!bar)
        return std::nullopt;
    // The slider comes first, as it is what the player sees; its value is cut to a whole number,
    // so 41.9 reads as 41.
    if (bar->slider)
        return static_cast<int>(bar->slider->value());
    return bar->currentHealth();
}

std::optional<int> PatrolScreen::numberOn(std::string_view name) const {
    const engine::GameObject* control = named(name);
    if (!control)
        return std::nullopt;
    // Texts without a digit, such as a plain label, are passed over until one yields a number. An
    // empty result means that no number could be read, which is not the same as zero.
    for (const engine::Text* text : control->getComponentsInChildren<engine::Text>())
        if (text->enabled())
            if (const auto number = firstNumber(text->plainText()))
                return number;
    return std::nullopt;
}

PatrolScreen::Panel PatrolScreen::endPanel() const {
    const game::GameManager* referee = this->referee();
    if (!referee)
        return Panel::none;
    // Checked before the loss panel, so a completed day wins should both be up.
    if (referee->CompletedPanel && referee->CompletedPanel->activeInHierarchy())
        return Panel::dayComplete;
    if (referee->GameOverPanel && referee->GameOverPanel->activeInHierarchy())
        return Panel::dayLost;
    return Panel::none;
}

bool PatrolScreen::hasJoystick() const {
    return once(joystick_) != nullptr;
}

bool PatrolScreen::timeRuns() const {
    // A time scale of zero covers both a day still waiting for its start control and any other
    // freeze of game time.
    return engine_.time().timeScale > 0;
}

} // namespace app
