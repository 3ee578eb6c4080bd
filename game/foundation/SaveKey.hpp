#pragma once

#include "game/foundation/SaveValue.hpp"

#include <string>
#include <utility>

namespace game {

// A key of the saved-state store together with the kind of value stored under it, so that
// `save.load(keys::coins)` is an int and `save.save(keys::coins, "ten")` does not compile.
template <SaveValue T>
class SaveKey {
public:
    using Value = T;

    explicit SaveKey(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    friend bool operator==(const SaveKey&, const SaveKey&) = default;

private:
    std::string name_;
};

} // namespace game
