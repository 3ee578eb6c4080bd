#pragma once

#include "engine/core/Platform.hpp"

#include <string>
#include <vector>

namespace engine {

// Records what was asked, so tests and headless runs can see it; opens nothing: a
// request counts as handled because it was written down where the caller can look.
class HeadlessPlatform final : public Platform {
public:
    void quit() override { ++quitRequests_; }
    bool openUrl(const std::string& url) override {
        openedUrls_.push_back(url);
        return true;
    }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    int quitRequests() const { return quitRequests_; }

private:
    std::vector<std::string> openedUrls_;
    int quitRequests_ = 0;
};

} // namespace engine
