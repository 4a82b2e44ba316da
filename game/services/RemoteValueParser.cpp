/*
 * Converts remote numbers and texts to ints: ToInt clamps a double, DecimalInt reads one trimmed
 * text strictly, and Parts applies DecimalInt to each piece between separators, giving up at the
 * first that fails.
 */
#include "game/services/RemoteValueParser.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

int RemoteValueParser::ToInt(double value, int fallback) {
    // NaN fails both limit tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return fallback;
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    // The limits come before the cast because casting an out-of-range double is undefined: 3e9
    // gives 2147483647, while -2.9 passes and becomes -2.
    if (value <= kMin) return std::numeric_limits<int>::min();
    if (value >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

std::optional<int> RemoteValueParser::DecimalInt(std::string_view text) {
    text = Trimmed(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // A plus sign is followed by digits only (from_chars takes a minus sign itself).
    if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" parses as 12 but leaves ptr
    // short of the end and is refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> RemoteValueParser::Parts(std::string_view text, std::string_view separator,
                                                          int count) {
    if (separator.empty()) return std::nullopt;
    std::vector<int> parts;
    // A count of zero or less gives an empty list, not a missing result.
    parts.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    std::size_t from = 0;
    for (int i = 0; i < count; ++i) {
        if (from > text.size()) return std::nullopt;  // fewer parts than needed
        const std::size_t at = text.find(separator, from);
        const std::size_t to = at == std::string_view::npos ? text.size() : at;
        const std::optional<int> part = DecimalInt(text.substr(from, to - from));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        // One past the end means no piece is left: for "1,2" and three parts, from becomes 4,
        // beyond the size 3. After "1,2," it equals the size, and the empty third piece fails in
        // DecimalInt instead.
        from = at == std::string_view::npos ? text.size() + 1 : at + separator.size();
    }
    return parts;
}

}  // namespace game
