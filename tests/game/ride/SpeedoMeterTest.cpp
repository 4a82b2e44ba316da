/*
 * Rides a bike at set speeds and checks the speed, gear, fill and needle of a freshly built HUD
 * dial. Each row sets the unit, speed and gear first, then one Step lets the dial pick them up.
 * The last row's reading carries over into the check after the finish.
 */
#include "game/ride/SpeedoMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/ride/BikeController.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

class SpeedoMeterTest : public testsupport::RideFixture {};

struct DialRow {
    SpeedUnit unit;
    float kmh;
    int gearIndex;
    const char* speed;
    const char* gear;
    // Share of the top speed (200 km/h).
    float share;
};

TEST_F(SpeedoMeterTest, TheDialShowsSpeedGearFillAndNeedleAgainstTheBikesTopSpeed) {
    const DialRow rows[] = {
        {SpeedUnit::Kmh, 100.0f, 4, "100", "3", 0.5f},
        {SpeedUnit::Mph, 100.0f, 4, "62", "3", 0.5f},
        {SpeedUnit::Kmh, 200.0f, 7, "200", "6", 1.0f},
        {SpeedUnit::Kmh, 20.0f, 2, "20", "1", 0.1f},
    };
    SpeedoMeter* dial = RideHudBuilder::Build().speedometer;
    StartRide(Mode::Endless);
    // A speed of 80 shows as 200 km/h, 2.5 km/h per unit, so 100 km/h is a share of 0.5 in either
    // unit.
    bike->maxSpeed = 80.0f;
    for (const DialRow& row : rows) {
        SCOPED_TRACE(row.speed);
        GameSettings::speedUnit = row.unit;
        Ride(row.kmh);
        // The index runs one above the gear shown: 4 reads "3".
        bike->gearIndex = row.gearIndex;
        Step();
        EXPECT_EQ(dial->speedText->text, row.speed);
        EXPECT_EQ(dial->gearText->text, row.gear);
        EXPECT_NEAR(dial->fillImage->fillAmount, row.share * HudLayout::kDialFillAtTopSpeed, 1e-4f);
        // Euler angles read back in 0..360.
        const float turned = std::fmod(row.share * HudLayout::kNeedleSweepDegrees + 360.0f, 360.0f);
        EXPECT_NEAR(dial->needle->localEulerAngles().z, turned, 1e-2f);
    }
    // Nothing moves once the race is finished.
    RideSettings::raceState = RaceState::Finished;
    Ride(60.0f);
    Step();
    // "20" is what the last row left on the dial, so changing that row changes this value.
    EXPECT_EQ(dial->speedText->text, "20");
}

}  // namespace
}  // namespace game
