#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Text from outside (the bytes of a file, a name on the command line) as it may appear inside a
// message for a person: at most `maxCharacters` characters, then "..."; control characters,
// backslashes and bytes that are not UTF-8 written as escapes (\n, \t, \0, \\, \xFF). A
// message then never carries raw bytes, never stops short at a NUL, and never echoes a huge input
// whole. Callers put it in their own quotes: fmt::format("unknown key '{}'", shownInMessage(name)).
std::string shownInMessage(std::string_view text, std::size_t maxCharacters = 80);

} // namespace game
