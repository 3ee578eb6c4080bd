#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace test {

struct RunResult {
    int status = -1; // the exit status, or -1 when the command did not exit normally
    std::string output; // stdout and stderr together
};

// Runs a shell command, as a user would, and collects what it printed.
inline RunResult runCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        result.output += buffer.data();
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

} // namespace test
