/*
 * Builds answer events from call arguments or from the saved profile and passes them through one
 * sending routine. The attempt counter links two of the methods: a wrong answer raises it in the
 * save, and the form-data event reads it back for the same scene.
 */
#include "game/research/Analytics.hpp"

#include "engine/core/Engine.hpp"
#include "engine/services/PlatformServices.hpp"
#include "game/foundation/SaveGame.hpp"
#include "game/foundation/SaveKeys.hpp"
#include "game/patrol/PrintAnalytics.hpp"

namespace game {

namespace {

constexpr const char* correctAnswerEvent = "Correct_Answer";
constexpr int firstAttempt = 1;

} // namespace

void Analytics::send(engine::Engine& engine, const std::string& eventName,
                     const engine::AnalyticsParameters& parameters, const std::string& printedName) {
    const engine::AnalyticsResult result =
        engine::PlatformServices::of(engine).analytics().customEvent(eventName, parameters);
    // The result is only logged: a failed send is not tried again, and the parameters are printed
    // either way.
    engine.log().info("{}: {}", eventName, engine::toString(result));
    PrintAnalytics::printAnalytics(engine.log(), parameters, printedName);
}

void Analytics::CorrectAnswerSendData(const std::string& QID, int tries) {
    send(engine(), correctAnswerEvent, {{"QuestionID", QID}, {"Tries", tries}}, correctAnswerEvent);
}

void Analytics::CorrectAnswerSendEventWithFormData() {
    const SaveGame save(engine().persistentDataPath(), log());
    const int scene = engine().activeSceneIndex();
    // A value not yet saved goes out as its default: attempt 1, age 0, a dash for sex and city, an
    // empty occupation.
    send(engine(), correctAnswerEvent,
         {{"Lvl", scene},
          {"Attempt", save.load(keys::attempt(scene), firstAttempt)},
          {"Age", save.load(keys::age, 0)},
          {"Sex", save.load(keys::gender, std::string("-"))},
          {"Occupation", save.load(keys::occupation, std::string())},
          {"City", save.load(keys::city, std::string("-"))}},
         correctAnswerEvent);
}

void Analytics::WrongAnswer() {
    SaveGame save(engine().persistentDataPath(), log());
    const int scene = engine().activeSceneIndex();
    // Uses the same starting value as the form-data event, so both agree on the count before
    // anything is stored.
    save.add(keys::attempt(scene), 1, firstAttempt);
}

} // namespace game
