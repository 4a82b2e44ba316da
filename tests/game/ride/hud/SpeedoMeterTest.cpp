#include "game/ride/hud/SpeedoMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/RideNumberText.h"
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
    bike->maxSpeed = 80.0f;
    // Six gears, so that each row's gear can be shifted to.
    bike->drivetrain.GearRatio = {0.0f, 0.0f, 3.0f, 2.2f, 1.7f, 1.4f, 1.2f, 1.05f};
    for (const DialRow& row : rows) {
        SCOPED_TRACE(row.speed);
        GameSettings::speedUnit = row.unit;
        Ride(row.kmh);
        bike->ShiftToGear(row.gearIndex);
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
    EXPECT_EQ(dial->speedText->text, "20");
}

TEST(SpeedoMeterLabelTest, TheSpeedIsRoundedAsItsFormatRoundsIt) {
    // Halves go to the even neighbour, small negative values keep their sign, and values that
    // are not whole-exact or not numbers at all read as the format prints them.
    const float rows[] = {0.0f,       -0.0f,      0.4999999f, 0.5f,      1.5f,       2.5f,        99.5f,
                          100.49999f, 187.5f,     -0.3f,      -2.5f,     -3.7f,      8388607.5f,  16777215.0f,
                          16777216.0f, 3.0e9f,    -7.0e12f,   INFINITY,  -INFINITY,  NAN};
    for (const float value : rows) {
        SCOPED_TRACE(value);
        char expected[64];
        std::snprintf(expected, sizeof expected, RideTexts::kSpeedometerFormat, static_cast<double>(value));
        EXPECT_EQ(RideNumberText::Rounded(value), expected);
    }
}

}  // namespace
}  // namespace game
