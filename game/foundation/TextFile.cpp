/*
 * Strips a UTF-8 byte order mark, detects UTF-16 and splits text into lines; the views returned
 * point into the caller's buffer, which must outlive them.
 */
#include "game/foundation/TextFile.hpp"

#include <algorithm>
#include <cstddef>

namespace game {

std::string_view TextFile::withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return text;
}

bool TextFile::isUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return true;
    // Without a mark: letters of the first line alternate with zero bytes on one side only.
    const std::size_t sample = std::min<std::size_t>(text.size(), 256) & ~std::size_t{1};
    if (sample < 2)
        return false;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < sample; ++i)
        if (text[i] == '\0')
            ++zeros[i % 2];
    const std::size_t pairs = sample / 2;
    // One side needs zeros in at least half the pairs and the other none: "a\0b\0" counts {0, 2}
    // over 2 pairs, so true.
    return (zeros[0] * 2 >= pairs && zeros[1] == 0) || (zeros[1] * 2 >= pairs && zeros[0] == 0);
}

std::vector<std::string_view> TextFile::lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        lines.push_back(text.substr(start, at - start));
        // Step over the "\n" of a "\r\n", or the pair would yield an extra empty line.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // A final break adds no empty line: "a\n\nb\n" gives "a", "", "b".
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

} // namespace game
