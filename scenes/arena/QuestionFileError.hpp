#pragma once

#include <stdexcept>
#include <string>

namespace scenes {

// A question file that cannot be used, refused whole: the message names the file and the line
// (for text that is not JSON) or the entry (0-based, its analytics id) and what is wrong.
class QuestionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace scenes
