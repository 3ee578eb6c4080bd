#pragma once

#include <cstdint>

namespace engine {

// Names one playing sound of an audio backend; 0 names none. Never reused within a run.
using AudioVoice = std::uint64_t;

} // namespace engine
