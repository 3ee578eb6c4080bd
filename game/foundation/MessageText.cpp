/*
 * Turns arbitrary bytes into printable text for a message, in one pass. Each step takes either a
 * whole valid UTF-8 sequence, copied unchanged, or a single byte, copied or escaped. An invalid
 * byte moves the pass on by one only, so valid text right after it is still recognised.
 */
#include "game/foundation/MessageText.hpp"

#include <fmt/format.h>

namespace game {

namespace {

// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    // The cast matters where char is signed: byte 0xC3 would otherwise be negative and match none
    // of the ranges below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to
    // 0, below 0x800, so this overlong form is refused, as are surrogates.
    const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string shownInMessage(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Tested before a character is taken, so text of exactly maxCharacters gets no "...". An
        // escape counts as one character, however long it is written.
        if (characters == maxCharacters)
            return shown + "...";
        ++characters;
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            if (const std::size_t length = sequenceLength(text, at)) {
                shown.append(text.substr(at, length));
                at += length;
            } else {
                shown += fmt::format("\\x{:02X}", byte);
                ++at;
            }
            continue;
        }
        ++at;
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\0':
            shown += "\\0";
            break;
        case '\\': // so that an escape below cannot be mistaken for the text
            shown += "\\\\";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                shown += fmt::format("\\x{:02X}", byte);
            else
                shown += c;
        }
    }
    return shown;
}

} // namespace game
