// What the bike's engine voice is told over a ride: the engine's revolutions through the gear
// shifts, the speed, and a master volume that pulses at the rev limiter, dies away after the
// finish and while the game is paused, and comes back when it resumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/EngineSound.h"
#include "game/ride/bike/BikeController.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"
#include "game/state/Utility.h"
#include "tests/game/ride/bike/BikeFixture.h"
#include "tests/game/ride/bike/BikeRig.h"

namespace game {
namespace {

using testsupport::BikeRig;

class EngineSoundInputsTest : public testsupport::BikeFixture {
protected:
    // Frames as the start-up object clocks them: the pause fades run on real frame time.
    static void StepRealTime(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / testsupport::kFrame + 0.5f); ++i) {
            StartManager::frameRealDelta = testsupport::kFrame;
            BikeRig::Step();
        }
    }
};

// The voice's volume once it has settled on a ride under way: the effects volume at full engine.
float RidingVolume(const BikeRig& rig) {
    return SoundController::GetInstance()->effectsVolume * rig.bike->maxEngineVolume;
}

TEST_F(EngineSoundInputsTest, TheVoiceFollowsTheRevsThroughEveryShiftAndTheSpeed) {
    BikeRig rig = testsupport::BuildBikeRig();
    const engine::EngineSound& voice = *rig.voice;
    float lastRpm = rig.bike->drivetrain.engineRpm();
    int gear = rig.bike->drivetrain.gearIndex();
    // Per shift: the voice's revolutions as it began, and the lowest they went in the next 0.5 s.
    std::vector<float> before, lowest;
    int sinceShift = 1000;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        BikeRig::Step();
        // The voice hears this frame's revolutions or the last frame's, never anything else.
        const float rpm = rig.bike->drivetrain.engineRpm();
        const float lo = std::min(lastRpm, rpm), hi = std::max(lastRpm, rpm);
        EXPECT_GE(voice.rpm, lo - 1e-3f);
        EXPECT_LE(voice.rpm, hi + 1e-3f);
        EXPECT_GE(voice.rpm, rig.bike->drivetrain.MinEngineRPM);
        EXPECT_LE(voice.rpm, rig.bike->drivetrain.MaxEngineRPM);
        EXPECT_FLOAT_EQ(voice.speed, rig.bike->curSpeed);
        if (rig.bike->drivetrain.gearIndex() != gear) {
            gear = rig.bike->drivetrain.gearIndex();
            before.push_back(voice.rpm);
            lowest.push_back(voice.rpm);
            sinceShift = 0;
        }
        if (sinceShift++ < 30) lowest.back() = std::min(lowest.back(), voice.rpm);
        lastRpm = rig.bike->drivetrain.engineRpm();
        if (HasFailure()) return;
    }
    const auto shifts = static_cast<int>(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(lowest[i], before[i] - 1000.0f) << "an upshift drops the voice's revolutions";
    }
    ASSERT_GE(shifts, 3);
    EXPECT_NEAR(voice.speed, rig.bike->maxSpeed, 0.05f);
    EXPECT_NEAR(voice.masterVolume, RidingVolume(rig), 1e-3f);
}

TEST_F(EngineSoundInputsTest, AtTheRevLimiterTheVoicePulsesBetweenTwoLevels) {
    ControlSettings::gearMode = GearMode::Manual;
    BikeRig rig = testsupport::BuildBikeRig();
    BikeRig::StepSeconds(8.0f);
    ASSERT_TRUE(rig.bike->drivetrain.revLimiterActive());
    const float loud = rig.bike->engineVolumeTarget() * rig.bike->revLimiterVolumeCoeff;
    int loudFrames = 0, quietFrames = 0, changes = 0;
    float last = rig.voice->masterVolume;
    for (int i = 0; i < 60; ++i) {
        BikeRig::Step();
        const float v = rig.voice->masterVolume;
        if (std::fabs(v - loud) < 1e-4f) ++loudFrames;
        if (std::fabs(v - loud * 0.55f) < 1e-4f) ++quietFrames;
        if (std::fabs(v - last) > 1e-4f) ++changes;
        last = v;
    }
    EXPECT_EQ(loudFrames + quietFrames, 60) << "nothing but the two levels";
    EXPECT_GT(loudFrames, quietFrames) << "loud 0.06 s, quiet 0.036 s";
    EXPECT_GE(changes, 12);

    // A shift up ends the limiter: the voice rises steadily back towards its riding level
    // (until second gear reaches the limiter in its turn).
    rig.bike->GearUp();
    float previous = 0.0f;
    for (int i = 0; i < 30; ++i) {
        BikeRig::Step();
        EXPECT_FALSE(rig.bike->drivetrain.revLimiterActive());
        if (i > 1) EXPECT_GE(rig.voice->masterVolume, previous - 1e-5f);
        previous = rig.voice->masterVolume;
    }
    EXPECT_GT(rig.voice->masterVolume, loud + 0.05f);
    EXPECT_LT(rig.voice->masterVolume, RidingVolume(rig) + 1e-4f);
}

TEST_F(EngineSoundInputsTest, AfterTheFinishTheVoiceFadesOutAndACrashedEngineRunsDownToIdle) {
    BikeRig rig = testsupport::BuildBikeRig();
    BikeRig::StepSeconds(6.0f);
    ASSERT_NEAR(rig.voice->masterVolume, RidingVolume(rig), 1e-3f);
    RideSettings::raceState = RaceState::Finished;
    BikeRig::StepSeconds(0.5f);
    const float halfway = rig.voice->masterVolume;
    EXPECT_LT(halfway, RidingVolume(rig) * 0.5f);
    EXPECT_GT(halfway, 0.0f);
    BikeRig::StepSeconds(2.0f);
    EXPECT_LT(rig.voice->masterVolume, 0.01f);
    EXPECT_GT(rig.voice->speed, 0.0f) << "the bike rides on after the finish";

    const float revs = rig.bike->drivetrain.engineRpm();
    ASSERT_GT(revs, rig.bike->drivetrain.MinEngineRPM + 2000.0f);
    rig.bike->isCrashed = true;
    BikeRig::StepSeconds(0.1f);
    EXPECT_NEAR(rig.voice->rpm, revs - 1000.0f, 200.0f) << "10000 rpm a second";
    BikeRig::StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(rig.voice->rpm, rig.bike->drivetrain.MinEngineRPM);
}

TEST_F(EngineSoundInputsTest, APauseSilencesTheVoiceAndTheResumeBringsItBack) {
    BikeRig rig = testsupport::BuildBikeRig();
    BikeRig::StepSeconds(3.0f);
    const float riding = rig.voice->masterVolume;
    ASSERT_NEAR(riding, RidingVolume(rig), 1e-3f);

    Utility::PauseGame(false);
    StepRealTime(0.5f);
    const float heldRpm = rig.voice->rpm;
    StepRealTime(1.0f);
    EXPECT_LT(rig.voice->masterVolume, 0.01f);
    EXPECT_NEAR(rig.voice->rpm, heldRpm, 1.0f) << "game time stands still: the revolutions hold";

    Utility::ResumeGame();
    StepRealTime(3.0f);
    EXPECT_NEAR(rig.voice->masterVolume, riding, 1e-3f);
}

TEST_F(EngineSoundInputsTest, MutedEffectsSilenceTheVoice) {
    BikeRig rig = testsupport::BuildBikeRig();
    BikeRig::StepSeconds(1.0f);
    SoundController::GetInstance()->SetEffectsMuted(true);
    BikeRig::StepSeconds(2.0f);
    EXPECT_LT(rig.voice->masterVolume, 0.01f);
}

}  // namespace
}  // namespace game
