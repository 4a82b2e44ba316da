/*
 * Shows the bike's speed and gear on each fixed step while the race runs; in any other race state
 * the widgets keep what they last showed. Only the speed label goes through the speed factor and
 * the unit choice, while the fill and the needle share one ratio of raw speed to top speed.
 */
#include "game/ride/hud/SpeedoMeter.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/ride/hud/RideNumberText.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/Utility.h"

namespace game {

void SpeedoMeter::FixedUpdate() {
    if (RideSettings::raceState != RaceState::Running) return;
    const PlayManager* ride = PlayManager::CachedInstance();
    const BikeController* bike = ride ? ride->playerBike.Get() : nullptr;
    if (bike) UpdateSpeedometer(bike->curSpeed, bike->GetDisplayGear(), bike->maxSpeed);
}

void SpeedoMeter::UpdateSpeedometer(float speed, int gear, float maxSpeed) {
    float shown = RideSettings::speedFactor * speed;
    if (GameSettings::speedUnit == SpeedUnit::Mph) shown = Utility::SpeedToMph(shown);
    HudWidgets::SetLabel(speedText, RideNumberText::Rounded(shown));
    HudWidgets::SetLabel(gearText, std::to_string(gear));
    // The raw speed keeps the dial independent of the unit setting: 50 of 200 gives 0.25, so a
    // maxAngle of -240 turns the needle to -60. A top speed of zero or less gives 0 and avoids the
    // division.
    const float share = maxSpeed > 0.0f ? speed / maxSpeed : 0.0f;
    HudWidgets::SetFill(fillImage, share * maxFill);
    if (engine::Transform* n = needle.Get()) {
        n->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, share * maxAngle)));
    }
}

}  // namespace game
