#pragma once

#include "app/Options.hpp"

namespace app {

// Builds the engine from the options, registers the build list and runs the frame loop.
// Returns the process exit status.
int runGame(const Options& options);

} // namespace app
