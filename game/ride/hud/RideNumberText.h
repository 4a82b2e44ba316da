#pragma once
// The number texts that the head-up display and the results share: distances and speeds in the
// player's unit, with a decimal point whatever the locale.
#include <string>

namespace game {

class RideNumberText {
public:
    // Metres in a kilometre's unit (distances are kept in metres, shown in km).
    static constexpr float kMetresToKm = 0.001f;
    // km, or miles when the speed unit is Mph, in the distance format ("3.10").
    static std::string Distance(float km);
    // The whole part of a speed in km/h, or in mph when the speed unit is Mph ("62").
    static std::string WholeSpeed(float kmh);
    // The whole part of a value as decimal text, held within the int range.
    static std::string Whole(float value);
    // A value rounded to a whole number, exactly as the speedometer's format prints it.
    static std::string Rounded(float value);
    // A float converted to int toward zero, held within the int range (NaN gives 0).
    static int TruncToInt(float value);
};

}  // namespace game
