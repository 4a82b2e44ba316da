#include "game/ride/hud/RideNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "game/resources/RideRulesTexts.h"
#include "game/resources/RideTexts.h"
#include "game/state/GameSettings.h"
#include "game/state/Utility.h"

namespace game {

std::string RideNumberText::Distance(float km) {
    const float value = GameSettings::speedUnit == SpeedUnit::Mph ? Utility::DistanceToMiles(km) : km;
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, RideRulesTexts::kDistanceDecimals);
    if (error != std::errc{}) return {};
    return std::string(buffer, end);
}

std::string RideNumberText::WholeSpeed(float kmh) {
    return Whole(GameSettings::speedUnit == SpeedUnit::Mph ? Utility::SpeedToMph(kmh) : kmh);
}

std::string RideNumberText::Whole(float value) { return std::to_string(TruncToInt(value)); }

std::string RideNumberText::Rounded(float value) {
    // Below 2^24 a float's whole neighbours are exact, so it is rounded here as printf rounds (to
    // the nearest, halves to even) and keeps its sign ("-0" for a small negative value, as there).
    constexpr float kExactWholes = 16777216.0f;
    if (std::fabs(value) < kExactWholes) {
        const auto whole = static_cast<std::int32_t>(std::fabs(std::nearbyint(value)));
        return std::signbit(value) ? "-" + std::to_string(whole) : std::to_string(whole);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, RideTexts::kSpeedometerFormat, static_cast<double>(value));
    return buffer;
}

int RideNumberText::TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    // Beyond +-2^40 every value is past the int range anyway; the bound keeps the cast defined.
    constexpr float kBound = 1099511627776.0f;
    return Utility::ClampToInt(static_cast<std::int64_t>(std::clamp(value, -kBound, kBound)));
}

}  // namespace game
