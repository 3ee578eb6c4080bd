#pragma once

#include "engine/core/Component.hpp"
#include "engine/services/AnalyticsEvent.hpp"

#include <string>

namespace game {

// The lab's analytics: one object per scene that turns answers into events for the analytics
// service and prints each as sent. The research records call it for "Correct_Answer"; the form-data
// variant and WrongAnswer are for controls of a scene that bind them.
class Analytics : public engine::Script {
public:
    // "Correct_Answer" with "QuestionID" (such as Q4) and "Tries" (attempts including the right one).
    void CorrectAnswerSendData(const std::string& QID, int tries);
    // "Correct_Answer" with the scene, its attempt counter and the player's profile.
    void CorrectAnswerSendEventWithFormData();
    // One more attempt in the active scene ("attempt{buildIndex}", from 1).
    void WrongAnswer();

    // How every event of the lab goes out: to the analytics service, its result code to the log
    // ("Correct_Answer: Ok"), then the parameters printed under `printedName`.
    static void send(engine::Engine& engine, const std::string& eventName,
                     const engine::AnalyticsParameters& parameters, const std::string& printedName);
};

} // namespace game
