/*
 * Turns CSV text into rows of cells and gathers problems as warnings instead of stopping. The text
 * is cut into lines before quotes are looked at, so a quoted cell cannot span lines. Each row
 * keeps its line number, which lets later checks add warnings that the report sorts together with
 * those from parsing.
 */
#include "game/research/CsvTable.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimSpaces(std::string_view line) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}

// Splits one line into cells, quoting as described on CsvTable.
class LineReader {
public:
    // Holds a view of the line and a reference to the warning list, so both must outlive the
    // reader.
    LineReader(std::string_view line, int number, std::vector<CsvTable::Warning>& warnings)
        : line_(line), number_(number), warnings_(warnings) {}

    std::vector<std::string> cells() {
        std::vector<std::string> cells;
        std::vector<bool> quoted;
        while (true) {
            // A quote opens a quoted cell only as its very first character; after a comma and a
            // space it is plain text.
            const bool opensQuoted = pos_ < line_.size() && line_[pos_] == '"';
            cells.push_back(opensQuoted ? quotedCell() : plainCell());
            quoted.push_back(opensQuoted);
            // Both cell readers stop on a comma or at the end. A line ending in a comma therefore
            // goes round once more and yields a last empty cell.
            if (pos_ >= line_.size())
                break;
            ++pos_; // the comma
        }
        // Empty cells at the end carry nothing (a line padded with commas); a quoted empty cell
        // was written on purpose and stays.
        while (cells.size() > 1 && cells.back().empty() && !quoted.back()) {
            cells.pop_back();
            quoted.pop_back();
        }
        return cells;
    }

private:
    std::string plainCell() {
        // With no comma left, find returns npos, and min turns that into the end of the line.
        const std::size_t end = std::min(line_.find(',', pos_), line_.size());
        std::string cell(line_.substr(pos_, end - pos_));
        pos_ = end;
        return cell;
    }

    std::string quotedCell() {
        // Kept for the warnings, which count columns from 1 in the line after its outer spaces are
        // trimmed.
        const std::size_t opening = pos_++;
        std::string cell;
        while (pos_ < line_.size()) {
            const char c = line_[pos_++];
            if (c != '"') {
                cell += c;
            } else if (pos_ < line_.size() && line_[pos_] == '"') {
                // A doubled quote stands for one: "a ""b"" c" in the file reads as a "b" c.
                cell += '"';
                ++pos_;
            } else {
                return cell + afterClosingQuote(opening);
            }
        }
        warn("a quote opened in column " + std::to_string(opening + 1) +
             " is never closed; the cell runs to the end of the line");
        return cell;
    }

    std::string afterClosingQuote(std::size_t opening) {
        // Reads up to the next comma, so the caller finds the position where it expects it:
        // "ab"c,d gives the cells abc and d, with a warning for the c.
        const std::string rest = plainCell();
        if (!rest.empty())
            warn("text after the quoted cell that opens in column " + std::to_string(opening + 1) +
                 " is kept in the cell: \"" + rest + "\"");
        return rest;
    }

    void warn(std::string message) { warnings_.push_back({number_, std::move(message)}); }

    std::string_view line_;
    int number_;
    std::vector<CsvTable::Warning>& warnings_;
    std::size_t pos_ = 0;
};

} // namespace

CsvTable CsvTable::parse(std::string_view text) {
    CsvTable table;
    // Removed first, or a first line holding nothing but the mark would count as the header.
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    bool headerSeen = false;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Steps over the line break too; min covers a last line without one, where end + 1 would
        // pass the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Counts blank lines and the header as well, so warnings name the line as an editor shows
        // it.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        table.rows.push_back({number, LineReader(trimSpaces(line), number, table.warnings).cells()});
    }
    return table;
}

void CsvTable::checkCells(const Row& row, std::size_t least, std::size_t most, const std::string& names,
                          std::vector<Warning>& warnings) {
    const std::size_t count = row.cells.size();
    if (count < least)
        warnings.push_back({row.line, "missing cells: " + std::to_string(count) + " of " + names});
    else if (count > most)
        warnings.push_back({row.line, std::to_string(count) + " cells, only " + std::to_string(most) +
                                          " are read (a text with a comma needs double quotes around it)"});
}

void CsvTable::report(engine::Log& log, const std::string& file, std::vector<Warning> warnings) {
    // Stable, so warnings on the same line stay in the order they were added. The list is a copy,
    // and the caller's keeps its order.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
    for (const Warning& warning : warnings)
        log.warning("{}:{}: {}", file, warning.line, warning.message);
}

} // namespace game
