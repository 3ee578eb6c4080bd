#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The lab's top bar: the player's coins and how far the cure has come ("cure" points are per cent,
// shown up to 100 %). It reads the store when it starts and whenever told that coins or cure moved.
class LabWallet : public engine::Script {
public:
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::Text> cureText;
    engine::Handle<engine::Image> cureBar; // filled to the cure's share

    static constexpr int fullCure = 100;

    void start() override { Refresh(); }
    void Refresh();
};

} // namespace game
