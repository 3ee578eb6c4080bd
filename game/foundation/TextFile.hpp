#pragma once

#include <string_view>
#include <vector>

namespace game {

// The text files people write for the game (levels, scripts, tables): UTF-8, a byte-order mark at
// the start allowed and skipped, lines ended by "\n", "\r\n" or a lone "\r" (old Mac editors).
class TextFile {
public:
    static std::string_view withoutByteOrderMark(std::string_view text);
    // True when the text is UTF-16 (its byte-order mark, or the zero bytes between the letters
    // that plain text saved as UTF-16 has); such a file is refused with "save the file as UTF-8".
    static bool isUtf16(std::string_view text);
    // The lines without their ends; a last line without an end counts, an empty text has none.
    static std::vector<std::string_view> lines(std::string_view text);
};

} // namespace game
