#pragma once

#include <stdexcept>
#include <string>

namespace scenes {

// A level file that cannot become a patrol day. It names the place to fix the way compilers do,
// "day03.level:12:7: unknown map character 'x'", so a designer's editor can jump straight there.
// Line and column count from 1; a line of 0 means the complaint is about the file as a whole
// (it cannot be opened, say) and the position is left out.
class LevelError : public std::runtime_error {
public:
    LevelError(std::string file, int line, int column, std::string reason);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    int column_;
    std::string reason_;
};

} // namespace scenes
