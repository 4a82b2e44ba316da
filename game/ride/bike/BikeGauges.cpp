/*
 * Shows speed, revolutions and gear on the bike model, by turning needles about their local y axis
 * and by writing text. ApplyDashboard takes over the model's flags, scales and colours, which Show
 * and SetIndicatorColor then read. An indicator is touched only when its flag is set and its
 * object is there, so a model may lack any of them.
 */
#include "game/ride/bike/BikeGauges.h"

#include <string>

#include "game/resources/BikeModels.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// Maps 0..maxValue linearly onto the two angles. With -120 at zero, 120 at the maximum and a scale
// to 240, a value of 60 gives -120 + 60 * 240 / 240 = -60. The result is not limited, so a value
// above the maximum turns the needle past its end mark.
float NeedleYaw(float zeroAngle, float maxAngle, float maxValue, float value) {
    // A scale of zero, the default, would divide by zero; the needle rests at its zero mark
    // instead.
    if (maxValue == 0.0f) return zeroAngle;
    return zeroAngle + value * (maxAngle - zeroAngle) / maxValue;
}

void TurnNeedle(engine::Transform& needle, float yaw) {
    // The x and z angles are written back unchanged, which keeps the needle's tilt on the
    // dashboard.
    const engine::Vector3 e = needle.localEulerAngles();
    needle.SetLocalEulerAngles({e.x, yaw, e.z});
}

void SetLabelColor(const engine::Ref<engine::TextMesh>& label, bool shown, const engine::Color& color) {
    if (shown && label) label->color = color;
}

void SetLabelText(const engine::Ref<engine::TextMesh>& label, bool shown, int value) {
    if (shown && label) label->text = std::to_string(value);
}

}  // namespace

void BikeGauges::ApplyDashboard(const BikeDashboard& d) {
    hasAnalogSpeedIndicator = d.hasAnalogSpeedIndicator;
    maxAnalogSpeedIndicatorValue = d.maxAnalogSpeedIndicatorValue;
    analogSpeedIndicatorAngleAtZero = d.analogSpeedIndicatorAngleAtZero;
    analogSpeedIndicatorAngleAtMax = d.analogSpeedIndicatorAngleAtMax;
    isAnalogSpeedIndicatorMph = d.isAnalogSpeedIndicatorMph;
    hasAnalogRpmIndicator = d.hasAnalogRpmIndicator;
    maxAnalogRpmIndicatorValue = d.maxAnalogRpmIndicatorValue;
    analogRpmIndicatorAngleAtZero = d.analogRpmIndicatorAngleAtZero;
    analogRpmIndicatorAngleAtMax = d.analogRpmIndicatorAngleAtMax;
    hasDigitalSpeedIndicator = d.hasDigitalSpeedIndicator;
    hasDigitalRpmIndicator = d.hasDigitalRpmIndicator;
    hasDigitalGearIndicator = d.hasDigitalGearIndicator;
    digitalIndicatorColorDay = d.digitalIndicatorColorDay;
    digitalIndicatorColorNight = d.digitalIndicatorColorNight;
}

void BikeGauges::Show(float kmh, float rpm, int gear, SpeedUnit unit) {
    if (hasAnalogSpeedIndicator && analogSpeedIndicator) {
        // The needle follows the unit printed on the model's dial, not the player's setting; the
        // digital label below uses the player's unit.
        const float value = isAnalogSpeedIndicatorMph ? Utility::SpeedToMph(kmh) : kmh;
        TurnNeedle(*analogSpeedIndicator, NeedleYaw(analogSpeedIndicatorAngleAtZero, analogSpeedIndicatorAngleAtMax,
                                                    maxAnalogSpeedIndicatorValue, value));
    }
    if (hasAnalogRpmIndicator && analogRpmIndicator) {
        TurnNeedle(*analogRpmIndicator, NeedleYaw(analogRpmIndicatorAngleAtZero, analogRpmIndicatorAngleAtMax,
                                                  maxAnalogRpmIndicatorValue, rpm));
    }
    const float shown = unit == SpeedUnit::Mph ? Utility::SpeedToMph(kmh) : kmh;
    SetLabelText(digitalSpeedIndicatorText, hasDigitalSpeedIndicator, static_cast<int>(shown));
    SetLabelText(digitalRpmIndicatorText, hasDigitalRpmIndicator, static_cast<int>(rpm));
    SetLabelText(digitalGearIndicatorText, hasDigitalGearIndicator, gear);
}

void BikeGauges::SetIndicatorColor(const engine::Color& color) {
    SetLabelColor(digitalSpeedIndicatorText, hasDigitalSpeedIndicator, color);
    SetLabelColor(digitalRpmIndicatorText, hasDigitalRpmIndicator, color);
    SetLabelColor(digitalGearIndicatorText, hasDigitalGearIndicator, color);
}

}  // namespace game
