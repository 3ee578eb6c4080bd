/*
 * Gives engine tests a ready engine whose log is captured and whose frames have a fixed length,
 * plus a script that records its hooks. Tests derive from the fixture, add objects, step frames
 * and compare the journal with the expected order.
 */
#pragma once

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

// An engine with a log capture, stepped with a fixed 1/60 s frame.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;

    // The body runs after the member initialisers, so the sink exists although it is declared
    // after the engine.
    EngineFixture() { engine.log().addSink(capture); }

    // Fixed steps make time countable: 60 frames are one second of unscaled time.
    void frames(int n) { engine.runFrames(n, dt); }

    engine::Engine engine{engine::EngineSettings{{}, 42, nullptr, nullptr, {}}};
    std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

// A component that writes each hook it receives into a shared journal as "name.hook".
class Recorder : public engine::Script {
public:
    // The journal is held by reference, so several recorders and the test share one list in call
    // order.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationFocus(bool focus) override { note(focus ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

    void note(const std::string& what) { journal_.push_back(label_ + "." + what); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

} // namespace enginetest
