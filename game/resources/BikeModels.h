#pragma once
// What each bike model sets on its riding component and its cameras: the gearbox, the size the
// collisions and road edges use, the gauges on its dashboard, the camera anchors and the lean.
//
// Three tables, one per kind of data (gearboxes, chassis, dashboards), and the model table that
// gives each bike template of the catalogue one of each. A template the table does not know takes
// the first model's data (and a warning).
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

// Gear ratios: entries 0 and 1 are never used for driving (reverse and neutral on the real
// thing); entry 2 is first gear, the last entry the top gear.
struct BikeGearbox {
    const char* name;
    std::span<const float> gearRatio;
    float maxEngineRpm;
    float minEngineRpm;
    // Firing pulses per two turns of the crank, for the engine's voice.
    int cylinders;
};

// Size and stance: half of the width and the distance from the bike's origin to its front (what
// the road edges and the traffic hits use), lean and camera anchors.
struct BikeChassis {
    const char* name;
    float halfWidth;
    float frontLength;
    // Lean of the body in the third-person view grows from 1 to this at full speed (capped at 2.5).
    float bendValue;
    bool rotateHandleAroundZ;
    // Rear-wheel contact point, in the bike's local space.
    engine::Vector3 rearWheelContact;
    engine::Vector3 frontWheelCentre;
    engine::Vector3 rearWheelCentre;
    // Follow camera during a wheelie: height and sideways shift per degree of wheelie.
    float wheelieCamHeightCoeff;
    float wheelieCamStrafeCoeff;
    // Camera anchors in the bike's local space, with their pitch in degrees.
    engine::Vector3 thirdPersonAnchor;
    float thirdPersonPitch;
    engine::Vector3 firstPersonAnchor;
    float firstPersonPitch;
    // Headlight and tail light, in the bike's local space.
    engine::Vector3 headlightPosition;
    engine::Vector3 tailLightPosition;
};

// The gauges of the dashboard. Needle angles are local yaw in degrees.
struct BikeDashboard {
    const char* name;
    bool hasAnalogSpeedIndicator;
    float maxAnalogSpeedIndicatorValue;
    float analogSpeedIndicatorAngleAtZero;
    float analogSpeedIndicatorAngleAtMax;
    bool isAnalogSpeedIndicatorMph;
    bool hasAnalogRpmIndicator;
    float maxAnalogRpmIndicatorValue;
    float analogRpmIndicatorAngleAtZero;
    float analogRpmIndicatorAngleAtMax;
    bool hasDigitalSpeedIndicator;
    bool hasDigitalRpmIndicator;
    bool hasDigitalGearIndicator;
    engine::Color digitalIndicatorColorDay;
    engine::Color digitalIndicatorColorNight;
};

struct BikeModelRow {
    // The catalogue's template name (BikeTexts).
    const char* templateName;
    const BikeGearbox* gearbox;
    const BikeChassis* chassis;
    const BikeDashboard* dashboard;
    bool hasSpotlight;
};

class BikeModels {
public:
    static std::span<const BikeModelRow> Rows();
    // The row of this template, or null.
    static const BikeModelRow* Find(std::string_view templateName);
    // The row of this template; the first row (with a warning) when there is none.
    static const BikeModelRow& FindOrFirst(std::string_view templateName);
    // The gear table a bike falls back to when its own cannot be driven.
    static std::span<const float> SafeGearRatio();
};

}  // namespace game
