// The riding model: stats from the catalogue, gears and revolutions over a full-throttle run,
// the wheelie cycle, the road edges, braking and stalling, and refused bike data.
#include "game/ride/bike/BikeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/resources/BikeModels.h"
#include "game/state/PlayerProgress.h"
#include "tests/game/ride/bike/BikeFixture.h"
#include "tests/support/ErrorLog.h"

namespace game {
namespace {

using testsupport::BikeRig;
using testsupport::BuildBikeRig;

class BikeControllerTest : public testsupport::BikeFixture {};

// --- stats of the first frame -------------------------------------------------------------------

struct StatsCase {
    int bikeIndex;
    // The u of the formulas below; each upgrade adds 5 points to power, handling and braking
    // alike. Bike 0 with 3 upgrades has power 40 + 15 = 55, so its maxSpeed is 0.4 (55 x 0.9 + 84)
    // = 53.4.
    int upgrades;
    // maxSpeed = 0.4 ((power + 5 u) 0.9 + 84); maxAcceleration = maxSpeed 5.5 30 0.00017 / 140;
    // handling = (base + 5 u) 5 + 300; braking = 0.4 ((base + 5 u) 0.55 + 12).
    float maxSpeed, maxAcceleration, handling, braking;
};

// The first, tenth and last catalogue bikes (power/handling/braking 40/35/35, 86/58/57, 150/85/85).
const StatsCase kStats[] = {
    {0, 0, 48.0f, 0.00961714f, 475.0f, 12.5f},
    {0, 3, 53.4f, 0.01069907f, 550.0f, 15.8f},
    {9, 0, 64.56f, 0.01293506f, 590.0f, 17.34f},
    {9, 3, 69.96f, 0.01401699f, 665.0f, 20.64f},
    {19, 0, 87.6f, 0.01755129f, 725.0f, 23.5f},
    {19, 3, 93.0f, 0.01863321f, 800.0f, 26.8f},
};

TEST_F(BikeControllerTest, FirstFrameStatsFollowTheCatalogueAndUpgrades) {
    for (const StatsCase& c : kStats) {
        SCOPED_TRACE("bike " + std::to_string(c.bikeIndex) + " upgrades " + std::to_string(c.upgrades));
        testsupport::ResetEngineAndGameState();
        BikeRig rig = BuildBikeRig({.bikeIndex = c.bikeIndex, .upgrades = c.upgrades});
        // The stats are those of the first frame, so one frame has to run before they are read.
        BikeRig::Step();
        EXPECT_NEAR(rig.bike->maxSpeed, c.maxSpeed, 1e-4f);
        // The tolerance is far tighter than for the other stats because the values themselves are
        // only about 0.01.
        EXPECT_NEAR(rig.bike->maxAcceleration(), c.maxAcceleration, 1e-7f);
        EXPECT_NEAR(rig.bike->handling(), c.handling, 1e-3f);
        EXPECT_NEAR(rig.bike->braking(), c.braking, 1e-4f);
    }
}

TEST_F(BikeControllerTest, ANewBikeStartsAtTheFloorSpeedInFirstGear) {
    BikeRig rig = BuildBikeRig();
    // No frame has run yet: these values must hold as soon as the rig is built. Gear index 2 is
    // the first gear, shown as 1, and the floor speed of 8 reads as 20 km/h.
    EXPECT_FLOAT_EQ(rig.bike->curSpeed, 8.0f);
    EXPECT_FLOAT_EQ(rig.bike->minSpeed(), 8.0f);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2);
    EXPECT_EQ(rig.bike->GetDisplayGear(), 1);
    EXPECT_FLOAT_EQ(rig.bike->drivetrain.engineRpm(), rig.bike->drivetrain.MinEngineRPM);
    EXPECT_FLOAT_EQ(rig.bike->edgeMargin(), rig.bike->halfWidth * 0.5f);
    EXPECT_FLOAT_EQ(rig.bike->GetDisplaySpeed(), 20.0f);
}

// --- gears and revolutions over a full-throttle run ----------------------------------------------

struct Shift {
    // The bike's speed at the end of the frame in which the new gear was first seen, so it can lie
    // slightly past the exact shift point.
    float speed;
    int from, to;
};

// Full throttle from the floor speed for `seconds`; records every gear change.
std::vector<Shift> FullThrottleRun(BikeRig& rig, float seconds, float* peakRpm) {
    std::vector<Shift> shifts;
    int gear = rig.bike->drivetrain.gearIndex();
    *peakRpm = 0.0f;
    // The loop presses nothing, so the throttle has to come from the control settings in force,
    // such as ThrottleMode::Auto. The cast drops any part of a frame left over.
    for (int i = 0; i < static_cast<int>(seconds / testsupport::kFrame); ++i) {
        BikeRig::Step();
        *peakRpm = std::max(*peakRpm, rig.bike->drivetrain.engineRpm());
        // Gears are compared once a frame. Two changes within one frame would be recorded as a
        // single Shift that skips a gear, which the caller's check of `to` against `from + 1`
        // would catch.
        if (rig.bike->drivetrain.gearIndex() != gear) {
            shifts.push_back({rig.bike->curSpeed, gear, rig.bike->drivetrain.gearIndex()});
            gear = rig.bike->drivetrain.gearIndex();
        }
    }
    return shifts;
}

// Speed at which gear i would turn the engine past the ceiling less 100 rpm: the engine turns at
// speed x 15 (wheel) x ratio x 5.5 x 0.5.
float OverRevSpeed(const BikeController& bike, int gear) {
    const BikeDrivetrain& d = bike.drivetrain;
    // A ratio of 10 turns the engine 15 x 10 x 5.5 x 0.5 = 412.5 rpm per unit of speed. The ratio
    // is a divisor, so the gear must be one with a ratio other than 0.
    return (d.MaxEngineRPM - 100.0f) / (15.0f * d.GearRatio[static_cast<std::size_t>(gear)] * 5.5f * 0.5f);
}

TEST_F(BikeControllerTest, AutomaticGearsShiftUpOneByOneAsEachGearWouldOverRev) {
    for (int bikeIndex : {0, 9, 19}) {
        SCOPED_TRACE("bike " + std::to_string(bikeIndex));
        testsupport::ResetEngineAndGameState();
        // Set after the reset, so that it cannot undo them, and before the rig is built.
        ControlSettings::controlScheme = ControlScheme::Buttons;
        ControlSettings::throttleMode = ThrottleMode::Auto;
        BikeRig rig = BuildBikeRig({.bikeIndex = bikeIndex});
        float peak = 0.0f;
        // The run must be long enough to pass through every gear and then settle within 0.05 of
        // the top speed, which is checked below.
        const std::vector<Shift> shifts = FullThrottleRun(rig, 40.0f, &peak);
        const int top = static_cast<int>(rig.bike->drivetrain.GearRatio.size()) - 1;

        // The ride starts at index 2, so a table of 8 entries has its top at 7 and needs five
        // shifts, from 2 to 3 up to 6 to 7.
        ASSERT_EQ(static_cast<int>(shifts.size()), top - 2) << "one shift into every gear up to the top";
        for (const Shift& s : shifts) {
            EXPECT_EQ(s.to, s.from + 1);
            // The shift comes once the lower gear would over-rev, not before, and within a frame
            // or two of speed after.
            EXPECT_GE(s.speed, OverRevSpeed(*rig.bike, s.from) - 0.05f) << "into gear " << s.to;
            EXPECT_LE(s.speed, OverRevSpeed(*rig.bike, s.from) + 0.6f) << "into gear " << s.to;
        }
        EXPECT_LE(peak, rig.bike->drivetrain.MaxEngineRPM);
        EXPECT_NEAR(rig.bike->curSpeed, rig.bike->maxSpeed, 0.05f) << "the top gear reaches the top speed";
        // In the top gear the bike runs out of speed before it runs out of revolutions: the engine
        // stays below the point at which a lower gear would have shifted up.
        EXPECT_LT(rig.bike->drivetrain.engineRpm(), rig.bike->drivetrain.MaxEngineRPM - 100.0f);
    }
}

TEST_F(BikeControllerTest, ManualGearsHoldAtTheRevLimiterUntilTheRiderShifts) {
    ControlSettings::gearMode = GearMode::Manual;
    BikeRig rig = BuildBikeRig();
    float peak = 0.0f;
    // Six seconds take first gear up to its limit, where the speed then stays because nothing asks
    // for a shift.
    EXPECT_TRUE(FullThrottleRun(rig, 6.0f, &peak).empty()) << "manual gears never shift by themselves";
    const float firstGearTop = OverRevSpeed(*rig.bike, 2);
    EXPECT_NEAR(rig.bike->curSpeed, firstGearTop, 0.6f) << "first gear tops out at the limiter";
    EXPECT_LE(peak, rig.bike->drivetrain.MaxEngineRPM - 100.0f) << "manual ceiling";

    // At the limiter the engine cuts in and out: the voice pulses between two levels.
    std::vector<float> volumes;
    bool limiterSeen = false;
    for (int i = 0; i < 30; ++i) {
        BikeRig::Step();
        limiterSeen = limiterSeen || rig.bike->drivetrain.revLimiterActive();
        volumes.push_back(rig.bike->engineVolume());
    }
    EXPECT_TRUE(limiterSeen);
    // The louder of the two levels; the quieter one is 0.55 of it. With a loud level of 0.8, the
    // samples must include both 0.8 and 0.44.
    const float loud = rig.bike->engineVolumeTarget() * rig.bike->revLimiterVolumeCoeff;
    // True if some frame's volume sat on the given level within 1e-4. Both levels must turn up
    // among the 30 samples, so a steady volume fails.
    auto seen = [&volumes](float v) {
        return std::any_of(volumes.begin(), volumes.end(), [v](float x) { return std::fabs(x - v) < 1e-4f; });
    };
    EXPECT_TRUE(seen(loud));
    EXPECT_TRUE(seen(loud * 0.55f));

    // Taken at the limiter in first gear, as the mark that second gear must fall at least 1000 rpm
    // below.
    const float before = rig.bike->drivetrain.engineRpm();
    rig.bike->GearUp();
    // The new index, the shift lock and the end of the limiter are all visible straight after the
    // call, before another frame runs.
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 3);
    EXPECT_TRUE(rig.bike->drivetrain.isShifting());
    EXPECT_FALSE(rig.bike->drivetrain.revLimiterActive());
    BikeRig::StepSeconds(0.5f);
    EXPECT_FALSE(rig.bike->drivetrain.isShifting()) << "the shift lock lasts 0.05 s";
    // The same gearing as in OverRevSpeed, turned round to give revolutions from speed. The check
    // allows 300 rpm, since the bike is still accelerating.
    const float secondGearRpm = rig.bike->curSpeed * 15.0f * rig.bike->drivetrain.GearRatio[3] * 5.5f * 0.5f;
    EXPECT_NEAR(rig.bike->drivetrain.engineRpm(), secondGearRpm, 300.0f) << "second gear turns the engine slower";
    EXPECT_LT(rig.bike->drivetrain.engineRpm(), before - 1000.0f);
    EXPECT_GT(rig.bike->curSpeed, firstGearTop) << "and pulls on past first gear's top";
}

TEST_F(BikeControllerTest, ShiftRequestsOutsideTheUsableGearsAreIgnored) {
    BikeRig rig = BuildBikeRig();
    const int count = static_cast<int>(rig.bike->drivetrain.GearRatio.size());
    // Indices 0 and 1 exist in the table but lie below first gear, so they are refused just like
    // -1 and those past the end. A refused request must not start the shift lock either.
    for (int index : {-1, 0, 1, count, count + 5}) {
        rig.bike->ShiftToGear(index);
        EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2) << index;
        EXPECT_FALSE(rig.bike->drivetrain.isShifting()) << index;
    }
    rig.bike->GearDown();
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2) << "no gear below first";
    // A request may skip gears: this goes straight from first to the last entry, which is still in
    // range.
    rig.bike->ShiftToGear(count - 1);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), count - 1);
}

TEST_F(BikeControllerTest, AutomaticGearsWithTwoUsableGearsPickTheSecondOnlyWhenTheFirstWouldOverRev) {
    BikeRig rig = BuildBikeRig();
    // Indices 0 and 1 are not driven, so four entries leave two usable gears, 2 and 3. This is the
    // smallest table that still offers a choice.
    rig.bike->drivetrain.GearRatio = {0.0f, 0.0f, 10.0f, 6.0f};
    BikeRig::Step();
    const float limit = OverRevSpeed(*rig.bike, 2);
    for (float speed : {limit - 1.0f, limit - 0.1f, limit + 0.1f, limit + 5.0f}) {
        rig.bike->curSpeed = speed;
        // Puts back first gear, as the previous speed may have left the bike in second. The 0.1 s
        // that follows outlasts the 0.05 s shift lock, which could otherwise hold up the automatic
        // choice.
        rig.bike->ShiftToGear(2);
        BikeRig::StepSeconds(0.1f);
        // The speed drifts while those frames run, so it is set again just before the frame whose
        // gear is checked.
        rig.bike->curSpeed = speed;
        BikeRig::Step();
        EXPECT_EQ(rig.bike->drivetrain.gearIndex(), speed > limit ? 3 : 2) << speed;
    }
}

// --- refused bike data ---------------------------------------------------------------------------

TEST_F(BikeControllerTest, AGearTableTooShortToDriveIsRefusedAndTheBikeRidesOnTheSafeTable) {
    // The table of three does have an entry at index 2, but its ratio of 0 cannot drive the bike,
    // so it is refused like the shorter ones.
    for (const std::vector<float>& table : std::vector<std::vector<float>>{{}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(table.size()) + " entries");
        testsupport::ResetEngineAndGameState();
        ControlSettings::controlScheme = ControlScheme::Buttons;
        ControlSettings::throttleMode = ThrottleMode::Auto;
        testsupport::ErrorLog errors;
        BikeRig rig = BuildBikeRig();
        // Swapped in after the build and before the first frame, so the refusal has to happen
        // while riding.
        rig.bike->drivetrain.GearRatio = table;
        BikeRig::StepSeconds(3.0f);
        // One report for three seconds of frames, not one per frame: the safe table has taken the
        // refused one's place. This is an ASSERT because the next line reads the first text.
        ASSERT_EQ(errors.texts().size(), 1u);
        EXPECT_NE(errors.texts()[0].find("gear table"), std::string::npos);
        const auto safe = BikeModels::SafeGearRatio();
        EXPECT_EQ(rig.bike->drivetrain.GearRatio, std::vector<float>(safe.begin(), safe.end()));
        EXPECT_GT(rig.bike->curSpeed, rig.bike->minSpeed() + 3.0f) << "the bike still accelerates";
        // A ratio of 0 or a missing entry that slipped into the arithmetic could show up here as
        // an infinity or a NaN.
        EXPECT_TRUE(std::isfinite(rig.bike->drivetrain.engineRpm()));
    }
}

TEST_F(BikeControllerTest, EveryModelOfTheTableCanBeDriven) {
    for (const BikeModelRow& row : BikeModels::Rows()) {
        const auto ratios = row.gearbox->gearRatio;
        EXPECT_TRUE(BikeDrivetrain::IsUsableGearTable({ratios.begin(), ratios.end()})) << row.templateName;
        EXPECT_GT(row.chassis->halfWidth, 0.0f);
        EXPECT_GT(row.gearbox->maxEngineRpm, row.gearbox->minEngineRpm);
    }
    // Equal counts alone would still pass if a name differed between the two tables, so each
    // catalogue bike is also looked up by its template name.
    EXPECT_EQ(BikeModels::Rows().size(), BikeCatalogue::BuiltInRows().size());
    for (const BikeRow& bike : BikeCatalogue::BuiltInRows()) {
        EXPECT_NE(BikeModels::Find(bike.templateName), nullptr) << bike.templateName;
    }
}

// --- braking and stalling ------------------------------------------------------------------------

TEST_F(BikeControllerTest, BrakingNeverTakesTheBikeBelowTheFloorSpeed) {
    BikeRig rig = BuildBikeRig();
    BikeRig::Step();
    // Set after the first frame, which works out the braking stat used below.
    rig.bike->curSpeed = 40.0f;
    rig.input().PressBrakeControl();
    BikeRig::StepSeconds(0.5f);
    // Half a second of braking must take off more than 0.4 s worth of it, which leaves a little
    // slack. With a braking of 12.5 the speed has to be under 35.
    EXPECT_LT(rig.bike->curSpeed, 40.0f - rig.bike->braking() * 0.4f);
    BikeRig::StepSeconds(5.0f);
    // An exact match: the speed comes to rest on the floor while the brake is still held, rather
    // than hovering around it.
    EXPECT_FLOAT_EQ(rig.bike->curSpeed, rig.bike->minSpeed());
    EXPECT_FALSE(rig.input().gasPressed) << "automatic throttle lets go while braking";
    EXPECT_TRUE(rig.input().everBrakePressedInGame);
}

TEST_F(BikeControllerTest, AStallBelowThreeKmhRespawnsTheBikeWithoutEndingTheRide) {
    BikeRig rig = BuildBikeRig();
    BikeRig::Step();
    // Leaves first gear beforehand, so that finding index 2 afterwards shows that the respawn put
    // the gear back.
    rig.bike->ShiftToGear(4);
    BikeRig::Step();
    // At 2.5 km/h per unit this is 2.5 km/h, just under the stall limit of 3. It is written
    // directly because braking stops at the floor speed and could not get there.
    rig.bike->curSpeed = 1.0f;
    BikeRig::Step();
    EXPECT_FALSE(rig.bike->isCrashed);
    EXPECT_EQ(RideSettings::raceState, RaceState::Running);
    EXPECT_FLOAT_EQ(rig.bike->GetPositionX(), 1.48092f) << "back in its lane";
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2);
    EXPECT_GE(rig.bike->curSpeed, rig.bike->minSpeed() - 0.1f);
    EXPECT_EQ(RideSettings::startPhase, StartPhase::Blinking);
    EXPECT_EQ(PlayerProgress::crashCount, 0) << "a stall is not a crash";
}

}  // namespace
}  // namespace game
