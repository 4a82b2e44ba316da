// The wheelie cycle: charging, the pop, the wheelie itself, its end and the landing.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/hud/InGameUIManager.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;
using testsupport::BuildBikeRig;
using WS = WheelieState;

// Covers the wheelie state machine from two sides: some tests write the state and charge into the
// bike by hand, others reach them by stepping frames with Space and the steering control. Each
// test builds its own rig, then moves time on through the static Step and StepSeconds. Checks that
// follow a direct StartWheelie or StopWheelie run without a frame in between, while charging,
// popping and running out need frames. The key queue and InGameUIManager::Instance are shared
// beyond a rig, so a test that presses Space also releases it and the HUD test clears the
// instance.
class BikeWheelieTest : public testsupport::BikeFixture {};

const char* Name(WS s) {
    switch (s) {
        case WS::Preparing: return "Preparing";
        case WS::Charging: return "Charging";
        case WS::Charged: return "Charged";
        case WS::Wheeling: return "Wheeling";
    }
    // Reached only by a value outside the four enumerators. Without a default label a compiler can
    // warn when a state is added but not named here.
    return "?";
}

// One row per starting state. The two results are independent: afterStop is what StopWheelie makes
// of `from`, not of afterStart.
struct CommandCase {
    WS from;
    bool clearOfBarrier;
    WS afterStart;
    WS afterStop;
};

// StartWheelie only pops a charged wheelie on a clear road; StopWheelie cancels a pop (the charge
// stays) and ends a wheelie (the charge is gone).
const CommandCase kCommands[] = {
    {WS::Charging, true, WS::Charging, WS::Charging},
    {WS::Charged, true, WS::Preparing, WS::Charged},
    {WS::Charged, false, WS::Charged, WS::Charged},
    {WS::Preparing, true, WS::Preparing, WS::Charged},
    {WS::Wheeling, true, WS::Wheeling, WS::Charging},
};

TEST_F(BikeWheelieTest, StartAndStopMoveTheCycleOnlyWhereTheyMay) {
    BikeRig rig = BuildBikeRig();
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(std::string(Name(c.from)) + (c.clearOfBarrier ? "" : " at a barrier"));
        // Clear of the barrier in the road's middle, or just after a touch of its edge.
        rig.bike->PlaceAt({c.clearOfBarrier ? 0.0f : RideSettings::roadMaxX, 0.0f, rig.bike->GetPositionZ()});
        // clearOfBarrier is read after a frame at the new position. The assert below then stops a
        // row from passing for the wrong reason, such as a Charged bike refusing to pop on a clear
        // road.
        BikeRig::Step();
        ASSERT_EQ(rig.bike->clearOfBarrier(), c.clearOfBarrier);
        // Set after the frame, so the bike's own update cannot move the state on before the
        // command is given.
        rig.bike->wheelieState = c.from;
        rig.bike->curWheelieCharge = 0.5f;
        rig.bike->StartWheelie();
        EXPECT_EQ(rig.bike->wheelieState, c.afterStart) << Name(rig.bike->wheelieState);

        // StartWheelie may have changed the state, so it is put back. The charge is not, so a
        // final 0.5 shows that neither command touched it.
        rig.bike->wheelieState = c.from;
        rig.bike->StopWheelie();
        EXPECT_EQ(rig.bike->wheelieState, c.afterStop) << Name(rig.bike->wheelieState);
        EXPECT_FLOAT_EQ(rig.bike->curWheelieCharge, c.from == WS::Wheeling ? 0.0f : 0.5f);
    }
}

TEST_F(BikeWheelieTest, AWheelieChargesInTwentySecondsPopsAfterAMomentAndRunsOutAfterEightSeconds) {
    BikeRig rig = BuildBikeRig();
    auto* endSound = rig.bike->gameObject()->AddComponent<engine::AudioSource>();
    // Thirty seconds outlasts the 1.5 s stepped after the wheelie's end, so isPlaying still reads
    // true when it is checked.
    endSound->clip = engine::AudioClip::Make("wheelie_end", 30.0f);
    SoundController::GetInstance()->wheelieEndSource = endSound;

    rig.bike->StartWheelie();
    EXPECT_EQ(rig.bike->wheelieState, WS::Charging) << "nothing to pop before the charge is full";
    BikeRig::StepSeconds(19.9f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Charging);
    // 19.9 s and 0.2 s straddle the twenty-second charge. The charge must read exactly 1 although
    // the time has run slightly past 20 s, so it is capped.
    BikeRig::StepSeconds(0.2f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Charged);
    EXPECT_FLOAT_EQ(rig.bike->curWheelieCharge, 1.0f);

    // Space held pops it, steering right: the wheelie leans to the right.
    rig.input().PressRightControl();
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    BikeRig::Step();
    EXPECT_EQ(rig.bike->wheelieState, WS::Preparing);
    BikeRig::StepSeconds(0.5f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Preparing) << "the pop takes 0.6 s";
    // With the frame that popped it and the 0.5 s above, this passes the 0.6 s of the pop.
    BikeRig::StepSeconds(0.15f);
    ASSERT_EQ(rig.bike->wheelieState, WS::Wheeling);
    EXPECT_TRUE(rig.bike->isWheelingRight);
    rig.input().ReleaseRightControl();

    BikeRig::StepSeconds(2.0f);
    EXPECT_GT(rig.bike->curWheelieValue, 30.0f) << "the front rises toward 36 degrees";
    EXPECT_LE(rig.bike->curWheelieValue, 36.0f);
    EXPECT_FALSE(endSound->isPlaying());

    BikeRig::StepSeconds(6.0f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Wheeling) << "a full charge lasts about 8.3 s";
    // The wheelie has now run about 8.5 s, past the 8.3 s a charge lasts. Only some 0.2 s of
    // recharging fits in, about 0.01 at a twentieth per second, hence the 0.05 bound below.
    BikeRig::StepSeconds(0.5f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Charging);
    EXPECT_LT(rig.bike->curWheelieCharge, 0.05f) << "and starts charging again from empty";
    // Space has been down since the pop, so the end seen above came from the charge running out
    // and not from a release.
    engine::Input::QueueKey(engine::KeyCode::Space, false);

    BikeRig::StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(rig.bike->curWheelieValue, 0.0f) << "the front wheel came down";
    EXPECT_TRUE(endSound->isPlaying()) << "with the wheelie-end sound";
    EXPECT_GT(rig.wobble->angle, 0.02f) << "and a landing jolt on the camera";
}

TEST_F(BikeWheelieTest, ReleasingSpaceDuringThePopCancelsItAndKeepsTheCharge) {
    BikeRig rig = BuildBikeRig();
    BikeRig::Step();
    rig.bike->wheelieState = WS::Charged;
    rig.bike->curWheelieCharge = 1.0f;
    engine::Input::QueueKey(engine::KeyCode::Space, true);
    // Half of the 0.6 s pop, so the release falls inside it.
    BikeRig::StepSeconds(0.3f);
    engine::Input::QueueKey(engine::KeyCode::Space, false);
    BikeRig::Step();
    EXPECT_EQ(rig.bike->wheelieState, WS::Charged);
    // Longer than what was left of the pop, so a countdown still running after the cancel would
    // show up as Wheeling.
    BikeRig::StepSeconds(1.0f);
    EXPECT_EQ(rig.bike->wheelieState, WS::Charged) << "the cancelled pop never turns into a wheelie";
    EXPECT_FLOAT_EQ(rig.bike->curWheelieCharge, 1.0f);
}

TEST_F(BikeWheelieTest, TheBodyPitchesUpWithTheWheelieAndKeepsTheRearWheelOnTheRoad) {
    BikeRig rig = BuildBikeRig();
    BikeRig::Step();
    rig.bike->wheelieState = WS::Wheeling;
    rig.bike->curWheelieCharge = 1.0f;
    BikeRig::StepSeconds(1.5f);
    // DeltaAngle turns an Euler angle such as 324 into -36, which can be compared with the negated
    // wheelie value.
    const float pitch = engine::Mathf::DeltaAngle(0.0f, rig.bike->transform().localEulerAngles().x);
    EXPECT_NEAR(pitch, -rig.bike->curWheelieValue, 0.01f) << "nose up";
    EXPECT_NEAR(rig.bike->wheeliePos->position().y, 0.0f, 1e-3f) << "the rear contact stays on the ground";
    EXPECT_GT(rig.bike->transform().position().y, 0.05f) << "so the bike's origin rises";
}

TEST_F(BikeWheelieTest, TheCameraButtonWorksOnlyWhileNoWheelieIsUnderWay) {
    BikeRig rig = BuildBikeRig();
    engine::Object* hud = engine::Object::Create("Hud");
    InGameUIManager::Instance = hud->AddComponent<InGameUIManager>();
    auto* cameraButton = hud->AddComponent<engine::Button>();
    InGameUIManager::Instance->cameraButton = cameraButton;
    for (WS state : {WS::Charging, WS::Charged, WS::Preparing, WS::Wheeling}) {
        SCOPED_TRACE(Name(state));
        rig.bike->wheelieState = state;
        // Half a charge is far from both ends, so the single frame below can neither fill it nor
        // use it up and change the state under test.
        rig.bike->curWheelieCharge = 0.5f;
        BikeRig::Step();
        EXPECT_EQ(cameraButton->interactable, state == WS::Charging || state == WS::Charged);
    }
    // The instance is global and would otherwise still point at this test's HUD once the test is
    // over.
    InGameUIManager::Instance = nullptr;
}

}  // namespace
}  // namespace game
