#pragma once

namespace engine::keys {

// The key names the engine itself listens for. Letters and digits are their own upper-case
// character ("A", "7"); names compare without regard to case.
inline constexpr const char* escape = "Escape"; // also the phone's back button
inline constexpr const char* space = "Space";
inline constexpr const char* enter = "Return";
inline constexpr const char* keypadEnter = "Keypad Enter";
inline constexpr const char* backspace = "Backspace";
inline constexpr const char* tab = "Tab";
inline constexpr const char* leftShift = "Left Shift";
inline constexpr const char* rightShift = "Right Shift";
inline constexpr const char* left = "Left";
inline constexpr const char* right = "Right";
inline constexpr const char* up = "Up";
inline constexpr const char* down = "Down";

} // namespace engine::keys
