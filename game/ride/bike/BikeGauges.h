#pragma once
// The gauges on the bike model: an analog speed needle and rev needle, digital speed, rev and
// gear labels, and the labels' colours by day and by night. Part of the bike (BikeController owns
// one and shows its speed, revolutions and gear on it once per physics step). All of it is scene
// values: the bike model's dashboard and the objects it draws on.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "game/resources/GameTypes.h"

namespace game {

class BikeController;
struct BikeDashboard;

class BikeGauges {
public:
    bool hasAnalogSpeedIndicator = false;
    engine::Ref<engine::Transform> analogSpeedIndicator;
    float maxAnalogSpeedIndicatorValue = 0.0f;
    float analogSpeedIndicatorAngleAtZero = 0.0f;
    float analogSpeedIndicatorAngleAtMax = 0.0f;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    engine::Ref<engine::Transform> analogRpmIndicator;
    float maxAnalogRpmIndicatorValue = 0.0f;
    float analogRpmIndicatorAngleAtZero = 0.0f;
    float analogRpmIndicatorAngleAtMax = 0.0f;
    bool hasDigitalSpeedIndicator = false;
    engine::Ref<engine::TextMesh> digitalSpeedIndicatorText;
    bool hasDigitalRpmIndicator = false;
    engine::Ref<engine::TextMesh> digitalRpmIndicatorText;
    bool hasDigitalGearIndicator = false;
    engine::Ref<engine::TextMesh> digitalGearIndicatorText;
    engine::Color digitalIndicatorColorDay = engine::Color::Black();
    engine::Color digitalIndicatorColorNight = engine::Color::Black();

private:
    friend class BikeController;

    // What the bike model's dashboard has (the objects stay as they are).
    void ApplyDashboard(const BikeDashboard& dashboard);
    // The needles at this speed (km/h) and these revolutions; the labels with the speed in the
    // player's unit, the revolutions and the displayed gear.
    void Show(float kmh, float rpm, int gear, SpeedUnit unit);
    void SetIndicatorColor(const engine::Color& color);
};

}  // namespace game
