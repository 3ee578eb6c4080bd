/*
 * Both helpers serve the event that closes a day: one sends it and prints the same parameters to
 * the log, the other builds the sanitizer text from the live count and the saved stock.
 */
#include "game/patrol/DayEndEvent.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PowerUpHandler.hpp"
#include "game/patrol/PrintAnalytics.hpp"

#include <fmt/format.h>

namespace game {

void DayEndEvent::send(engine::Engine& engine, const std::string& name,
                       const engine::AnalyticsParameters& parameters, bool logResult) {
    const engine::AnalyticsResult result =
        engine::PlatformServices::of(engine).analytics().customEvent(name, parameters);
    if (logResult)
        engine.log().info("{}: {}", name, engine::toString(result));
    PrintAnalytics::printAnalytics(engine.log(), parameters, name);
}

std::string DayEndEvent::sanitizerUsedRemain(const SaveGame& save) {
    // With no handler the uses read as 0, so five bottles in stock give "0 5".
    const int used = PowerUpHandler::instance ? PowerUpHandler::instance->sanitizerUsed : 0;
    return fmt::format("{} {}", used, save.load(keys::availableSanitizer));
}

} // namespace game
