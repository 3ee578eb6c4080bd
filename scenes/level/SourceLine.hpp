#pragma once

#include <string_view>

namespace scenes {

// One line of a level file as the readers see it: comment and surrounding blanks taken off, with
// the line number and the column of its first character kept so complaints point at the source.
struct SourceLine {
    int number = 0;        // from 1
    int column = 1;        // column of text[0] in the original line, from 1
    std::string_view text; // never empty when handed to a reader
};

} // namespace scenes
