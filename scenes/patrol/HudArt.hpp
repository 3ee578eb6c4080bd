#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"

#include <string>

// The day's screen pictures: the countdown clocks, the icons of the indicators and buttons, and
// the reward pictures of the day-complete panel. All are drawn for square rectangles unless said.
namespace scenes::patrol::hudArt {

// A stopwatch with a face of `face`: calm, hurrying and alarmed clocks tell the time left.
engine::Sprite clock(const std::string& name, engine::Color face);
engine::Sprite heart();
// A person to catch, from the front: one icon per violator still free.
engine::Sprite personIcon();
// A barrier on a post: one icon per checkpoint.
engine::Sprite barrierIcon();
// A bottle of hand sanitizer. For a rectangle of 4 x 5.
engine::Sprite sanitizerBottle();
engine::Sprite pauseIcon();
// The floating joystick: the ring that appears under the finger, and the knob inside it.
engine::Sprite joystickBase();
engine::Sprite joystickKnob();
engine::Sprite coin();
engine::Sprite dna();

} // namespace scenes::patrol::hudArt
