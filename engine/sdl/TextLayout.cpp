/*
 * Breaks styled text into lines and gives each piece its place. The runs are first cut into words,
 * spaces and breaks, then words are put on the current line until one does not fit, and closing a
 * line measures its pieces and adds its height to the layout. Spaces wait until the next word is
 * placed, because only then is it known whether a wrap swallows them.
 */
#include "engine/sdl/TextLayout.hpp"

#include <algorithm>

namespace engine {

namespace {

// A stretch of one run that is a word fragment, a run of spaces or a line break.
struct Token {
    enum class Kind { Word, Space, Break };
    Kind kind;
    std::size_t run;
    std::string text;
};

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        for (char c : runs[r].text) {
            // Dropping the carriage return makes a Windows line ending count as one break.
            if (c == '\r')
                continue;
            if (c == '\t')
                c = ' ';
            const Token::Kind kind = c == '\n'  ? Token::Kind::Break
                                     : c == ' ' ? Token::Kind::Space
                                                : Token::Kind::Word;
            // Breaks never merge, so two in a row leave an empty line between them. A change of
            // run also starts a new token, since the style may differ.
            const bool extends = kind != Token::Kind::Break && !tokens.empty() &&
                                 tokens.back().kind == kind && tokens.back().run == r;
            if (extends)
                tokens.back().text += c;
            else
                tokens.push_back({kind, r, kind == Token::Kind::Break ? std::string() : std::string(1, c)});
        }
    }
    return tokens;
}

// Holds the state of one layout. It refers to the caller's runs and metrics, so they must outlive
// it, and run moves the result out, so each object serves once.
class LineBreaker {
public:
    LineBreaker(const std::vector<TextRun>& runs, float wrapWidth, TextMetrics& metrics)
        : runs_(runs), wrap_(wrapWidth), metrics_(metrics) {}

    TextLayout run(const std::vector<Token>& tokens) {
        std::size_t i = 0;
        while (i < tokens.size()) {
            const Token& token = tokens[i];
            if (token.kind == Token::Kind::Break) {
                endLine(token.run);
                ++i;
            } else if (token.kind == Token::Kind::Space) {
                pendingSpaces_.push_back(token);
                ++i;
            } else {
                // A word is every word fragment up to the next space or break, whatever its runs.
                std::size_t end = i;
                // A word whose middle changes style, such as "foo" in one run and "bar" in the
                // next, is placed as a whole and cannot be split by a wrap.
                while (end < tokens.size() && tokens[end].kind == Token::Kind::Word)
                    ++end;
                placeWord(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                          tokens.begin() + static_cast<std::ptrdiff_t>(end));
                i = end;
            }
        }
        // Text with no words still gets one line, and text ending in a break gets an empty last
        // line: "a" and a newline make two.
        if (!current_.empty() || layout_.lines.empty() || afterBreak_)
            endLine(runs_.empty() ? 0 : runs_.size() - 1);
        return std::move(layout_);
    }

private:
    float widthOf(const Token& token) { return metrics_.width(token.text, runs_[token.run].style); }

    template <class It>
    void placeWord(It begin, It end) {
        float word = 0;
        for (It it = begin; it != end; ++it)
            word += widthOf(*it);
        float spaces = 0;
        for (const Token& space : pendingSpaces_)
            spaces += widthOf(space);
        // With a wrap of 100, a line at 60, a space of 5 and a word of 40 come to 105, so the word
        // moves down. The small margin absorbs rounding. On an empty line a word is placed even
        // when too wide, and a wrap of 0 or less turns wrapping off.
        if (wrap_ > 0 && !current_.empty() && currentWidth_ + spaces + word > wrap_ + 0.01f) {
            endLine(begin->run);
            pendingSpaces_.clear(); // the wrap swallows the spaces before the word
            spaces = 0;
        }
        current_.insert(current_.end(), pendingSpaces_.begin(), pendingSpaces_.end());
        pendingSpaces_.clear();
        current_.insert(current_.end(), begin, end);
        currentWidth_ += spaces + word;
        afterBreak_ = false;
    }

    // Closes the line; `styleRun` gives an empty line its height.
    void endLine(std::size_t styleRun) {
        TextLayout::Line line;
        line.y = layout_.height;
        // Neighbouring tokens of one run are joined into a single piece.
        for (const Token& token : current_) {
            if (!line.pieces.empty() && line.pieces.back().run == token.run)
                line.pieces.back().text += token.text;
            else
                line.pieces.push_back({token.run, token.text, 0, 0});
        }
        for (TextLayout::Piece& piece : line.pieces) {
            const TextStyle& style = runs_[piece.run].style;
            piece.x = line.width;
            // Measured again on the joined text, so the final width comes from the whole piece and
            // not from the token sums used for wrapping.
            piece.width = metrics_.width(piece.text, style);
            line.width += piece.width;
            // The tallest style on the line sets its ascent and height, so mixed sizes can share a
            // baseline.
            line.ascent = std::max(line.ascent, metrics_.ascent(style));
            line.height = std::max(line.height, metrics_.lineHeight(style));
        }
        if (line.pieces.empty() && styleRun < runs_.size()) {
            line.ascent = metrics_.ascent(runs_[styleRun].style);
            line.height = metrics_.lineHeight(runs_[styleRun].style);
        }
        layout_.width = std::max(layout_.width, line.width);
        layout_.height += line.height;
        layout_.lines.push_back(std::move(line));
        current_.clear();
        currentWidth_ = 0;
        // placeWord clears this again, so it is still set at the end only if no word followed the
        // last closed line.
        afterBreak_ = true;
    }

    const std::vector<TextRun>& runs_;
    float wrap_;
    TextMetrics& metrics_;
    TextLayout layout_;
    std::vector<Token> current_, pendingSpaces_;
    float currentWidth_ = 0;
    bool afterBreak_ = false; // a line was just closed, so another (perhaps empty) one has begun
};

} // namespace

TextLayout TextLayout::lay(const std::vector<TextRun>& runs, float wrapWidth, TextMetrics& metrics) {
    if (runs.empty())
        return {};
    return LineBreaker(runs, wrapWidth, metrics).run(tokenize(runs));
}

} // namespace engine
