/*
 * Turns label markup into styled runs in a single left-to-right scan. Ordinary characters gather
 * in a pending buffer, and each candidate tag is tried on a copy of the style stacks. An accepted
 * tag first flushes the buffer in the old style and then swaps the copy in; a refused one falls
 * through as ordinary characters. Plain text is taken from the same parse, so drawing and reading
 * agree on what counts as a tag.
 */
#include "engine/ui/RichText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII text can give as plain char.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The colour names the markup knows, as text labels in the usual web colours.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 23> colorNames{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

std::optional<std::uint32_t> hexNumber(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars reports success when it stops at the first non-digit, so the end check is what
    // refuses "12zz34". Empty input fails through the error code.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<float> positiveNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing text ("90px"), zero and negative sizes, and the "inf" and "nan" spellings
    // that from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

std::string_view unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends of a pair. Mismatched quotes
    // are left in place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The open tags while scanning: one stack per kind, so closing tags may come in any order.
class StyleStack {
public:
    explicit StyleStack(const TextStyle& base) : base_(base) {}

    // Applies the tag between '<' and '>'; false when it is not a tag this markup knows.
    bool apply(std::string_view tag) {
        // Must stay a named local: `t` and the slices cut from it point into this string.
        const std::string lower = lowerCase(tag);
        std::string_view t = lower;
        if (t == "b")
            return push(bold_, true);
        if (t == "/b")
            return pop(bold_);
        if (t == "/size")
            return pop(sizes_);
        if (t == "/color")
            return pop(colors_);
        if (t.starts_with("size="))
            return push(sizes_, positiveNumber(unquoted(t.substr(5))));
        if (t.starts_with("color="))
            return push(colors_, RichText::parseColor(unquoted(t.substr(6))));
        return false;
    }

    TextStyle current() const {
        TextStyle style = base_;
        // Closing tags cannot switch off bold that comes from the base style; they only pop what
        // the markup itself opened.
        style.bold = base_.bold || !bold_.empty();
        if (!sizes_.empty())
            style.size = sizes_.back();
        if (!colors_.empty())
            style.color = colors_.back();
        return style;
    }

private:
    // type_identity_t keeps the second parameter out of deduction, so T comes from the stack alone
    // and a plain `true` or an optional both convert. An empty optional, from a malformed value,
    // leaves the stack untouched.
    template <class T>
    static bool push(std::vector<T>& stack, std::type_identity_t<std::optional<T>> value) {
        if (!value)
            return false;
        stack.push_back(*value);
        return true;
    }
    template <class T>
    static bool pop(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    TextStyle base_;
    // Only the depth matters here, as each entry is true.
    std::vector<bool> bold_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

} // namespace

std::optional<Color> RichText::parseColor(std::string_view value) {
    if (value.starts_with('#')) {
        const std::string_view digits = value.substr(1);
        // Checking the length first refuses short forms such as "#fff" and keeps the number within
        // 32 bits.
        if (digits.size() != 6 && digits.size() != 8)
            return std::nullopt;
        auto number = hexNumber(digits);
        if (!number)
            return std::nullopt;
        if (digits.size() == 6)
            return Color::hex(*number);
        // Alpha is the lowest byte: "#ff000080" reads as 0xff000080, giving rgb 0xff0000 and alpha
        // 0x80.
        return Color::hex(*number >> 8, static_cast<std::uint8_t>(*number & 0xff));
    }
    const std::string name = lowerCase(value);
    for (auto [known, rgb] : colorNames)
        if (known == name)
            return Color::hex(rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::parse(std::string_view markup, const TextStyle& base) {
    std::vector<TextRun> runs;
    StyleStack stack(base);
    std::string pending;
    // Ends the current stretch of text in the style now on the stacks. In "a<b></b>c" nothing is
    // pending at the closing tag, so "c" finds the same style as "a" and joins it in one run,
    // "ac".
    auto flush = [&] {
        if (pending.empty())
            return;
        const TextStyle style = stack.current();
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += pending;
        else
            runs.push_back({std::move(pending), style});
        // The string may have been moved from, which leaves its contents unspecified, so it is
        // emptied before reuse.
        pending.clear();
    };

    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            // A tag runs to the next '>' and holds no '<' of its own.
            const std::size_t close = markup.find_first_of("<>", i + 1);
            // Stopping at either bracket lets a later tag survive a stray one: in "a<<b>" the
            // first "<" meets another "<" and stays text, then the second opens the bold tag.
            if (close != std::string_view::npos && markup[close] == '>') {
                // Whether the tag is valid is known only after applying it, yet the flush still
                // needs the old style, hence the copy.
                StyleStack next = stack;
                if (next.apply(markup.substr(i + 1, close - i - 1))) {
                    flush(); // the text before the tag keeps the style it was written in
                    stack = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // A refused tag gives up only its "<" here; the scan goes on with the character after it.
        pending += markup[i++];
    }
    flush();
    return runs;
}

std::string RichText::plainText(std::string_view markup) {
    std::string plain;
    // Any base style will do, since it has no say in which tags are accepted.
    for (const TextRun& run : parse(markup, TextStyle{}))
        plain += run.text;
    return plain;
}

} // namespace engine
