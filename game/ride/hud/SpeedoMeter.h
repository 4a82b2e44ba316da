#pragma once
// The analogue speedometer of the head-up display: speed and gear labels, a fill and a needle.
// Works in: FixedUpdate (while the race runs, with the bike's speed, gear and top speed).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class SpeedoMeter : public engine::Component {
public:
    engine::Ref<engine::Transform> needle;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> gearText;
    // Degrees at full speed.
    float maxAngle = 0.0f;
    // Fill amount at full speed.
    float maxFill = 0.0f;

    // speed and maxSpeed in the bike's speed units; gear as displayed.
    void UpdateSpeedometer(float speed, int gear, float maxSpeed);

protected:
    void FixedUpdate() override;
};

}  // namespace game
