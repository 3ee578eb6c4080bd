#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace test {

// A fresh, empty directory under the system's temporary directory, removed with everything in it
// when the object goes away. Tests that write files use one so they never touch the user's home.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lockdown-patrol-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary directory from " + pattern);
        }
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The saved-state store writes on a thread of its own, so a save made as a test ends may land
    // while the folder is being removed: removing is tried again until the folder is gone. (The
    // store makes a missing data directory only inside a folder that exists, so a data directory
    // below this one is not made again once this one is gone.)
    ~TempDir() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
            if (!std::filesystem::exists(path_, ignored)) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

} // namespace test
