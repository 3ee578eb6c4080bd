#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The lab's comma-separated tables (the research questions, the myth cards), read from text into
// rows of cells. Reading is a pure function of the text, so every rule of the format can be tested
// on a string:
//
// - A leading UTF-8 byte-order mark is dropped. Lines end at a line feed; a carriage return before
//   it is dropped, and a line with nothing left is skipped (files saved with CRLF endings read like
//   LF ones, blank lines included).
// - The first line left is the header and is skipped, whatever it holds. Every further line is one
//   row, so row r fills record r.
// - Spaces at both ends of a line are dropped, and so are empty cells at its end; an empty first
//   cell keeps its place, so every cell stays in its column.
// - Cells are separated by commas. A cell that begins with a double quote may hold commas, `""`
//   inside it is one quote, and it ends at the next lone quote; other cells are taken as they stand.
//
// A line that breaks a rule still gives its row, as well as it can, and a warning with its line
// number: a quote never closed (the cell runs to the end of the line), or text after a closing
// quote (kept in the cell).
struct CsvTable {
    struct Row {
        int line = 0; // 1 for the file's first line, counting every line
        std::vector<std::string> cells;
    };
    struct Warning {
        int line = 0;
        std::string message;
    };

    std::vector<Row> rows;
    std::vector<Warning> warnings;

    static CsvTable parse(std::string_view text);

    // A warning for a row with fewer than `least` cells (`names` says which it needs) or more than
    // `most` (the extra ones are not read: most likely a comma in a text that is not quoted).
    static void checkCells(const Row& row, std::size_t least, std::size_t most, const std::string& names,
                           std::vector<Warning>& warnings);

    // One log warning per problem, "{file}:{line}: {message}", in line order.
    static void report(engine::Log& log, const std::string& file, std::vector<Warning> warnings);
};

} // namespace game
