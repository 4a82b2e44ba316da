/*
 * Reads the stored text anew on each call; text that does not fit the requested type gives false
 * or 0 instead of an error.
 */
#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

bool ConfigValue::BooleanValue() const {
    std::string lower = text_;
    // Taken as unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* t : StandInTexts::kTrueTexts)
        if (lower == t) return true;
    return false;
}

double ConfigValue::DoubleValue() const {
    // Locale-independent; the whole text must be the number.
    double v = 0.0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    // "12abc" stops before the end and "1e999" is out of range, so both give 0; "inf" parses but
    // is not finite.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return 0.0;
    return v;
}

long long ConfigValue::LongValue() const {
    const double v = DoubleValue();
    // The bounds lie just inside the range of long long (about 9.22e18), which keeps the cast
    // defined. The cast drops the fraction: "2.9" gives 2 and "-2.9" gives -2.
    if (v >= 9.2e18 || v <= -9.2e18) return 0;
    return static_cast<long long>(v);
}

}  // namespace engine::sdk
