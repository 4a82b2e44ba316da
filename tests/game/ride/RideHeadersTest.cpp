// The ride's declarations: the enumeration values that saves, data tables and other subsystems
// rely on, the defaults of a new component that the ride's formulas start from, the execution
// order the ride depends on, and the texts that must not collide.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/resources/BikeTexts.h"
#include "game/resources/Climate.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/resources/RoadBlock.h"
#include "game/resources/SceneNames.h"
#include "game/resources/SkyboxLightings.h"
#include "game/resources/StartupTexts.h"
#include "game/resources/StateTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/bike/BikeDebugger.h"
#include "game/ride/bike/EngineSoundManager.h"
#include "game/ride/cameras/CrashAnimation.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/cameras/WobbleCamera.h"
#include "game/ride/common/RideEngineTypes.h"
#include "game/ride/common/RideExecutionOrder.h"
#include "game/ride/effects/AnimationHelper.h"
#include "game/ride/effects/Rotation.h"
#include "game/ride/effects/SelfDestruct.h"
#include "game/ride/effects/VisualEffects.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/GameOverAnimation.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/hud/MainObjectiveAnimation.h"
#include "game/ride/hud/PopUpAnimation.h"
#include "game/ride/hud/SpeedoMeter.h"
#include "game/ride/input/ControlButton.h"
#include "game/ride/input/ControlButtonAnimation.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/input/SteeringWheel.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/look/SetRoadTexture.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/rider/BikerAnimation.h"
#include "game/ride/rider/CharacterBone.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/road/RoadGroup.h"
#include "game/ride/rules/CheckPointReached.h"
#include "game/ride/rules/FinishTrigger.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/ListTransporters.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace game;

class RideHeadersTest : public testsupport::EngineFixture {
protected:
    // A component as declared, before any of its callbacks: on an inactive object, Awake waits
    // until the object is activated, which these tests never do.
    template <class T>
    static T* Make() {
        // Each call makes its own object, so components under test never share one. The caller
        // gets a pointer to a component that belongs to the object and must not delete it.
        engine::Object* holder = engine::Object::Create("probe");
        // Has to come before AddComponent: on an active object the component's Awake could run at
        // once and replace the declared defaults that the tests want to read.
        holder->SetActive(false);
        return holder->AddComponent<T>();
    }
};

// Values are held as plain int so that enumerators of different types, and the layer constants,
// fit into one table.
struct EnumCase {
    const char* name;
    int actual;
    int expected;
};

// The numbers are written out instead of being derived from the enumerations, so inserting or
// reordering an enumerator fails here even though the code still compiles. A new enumerator
// belongs at the end, where it leaves the existing numbers alone.
TEST(RideTypesTest, EnumerationsKeepTheirNumbers) {
    const std::vector<EnumCase> cases = {
        {"WheelieState::Preparing", static_cast<int>(WheelieState::Preparing), 0},
        {"WheelieState::Charging", static_cast<int>(WheelieState::Charging), 1},
        {"WheelieState::Charged", static_cast<int>(WheelieState::Charged), 2},
        {"WheelieState::Wheeling", static_cast<int>(WheelieState::Wheeling), 3},
        {"HitSide::Left", static_cast<int>(HitSide::Left), 0},
        {"HitSide::Right", static_cast<int>(HitSide::Right), 1},
        {"HitSide::Back", static_cast<int>(HitSide::Back), 2},
        {"HeadlightMode::Closed", static_cast<int>(HeadlightMode::Closed), 0},
        {"HeadlightMode::LongInLight", static_cast<int>(HeadlightMode::LongInLight), 1},
        {"HeadlightMode::ShortInDark", static_cast<int>(HeadlightMode::ShortInDark), 2},
        {"HeadlightMode::LongInDark", static_cast<int>(HeadlightMode::LongInDark), 3},
        {"HeadlightMode::ShortInTunnel", static_cast<int>(HeadlightMode::ShortInTunnel), 4},
        {"HeadlightMode::LongInTunnel", static_cast<int>(HeadlightMode::LongInTunnel), 5},
        {"ScoreBoost::None", static_cast<int>(ScoreBoost::None), 0},
        {"ScoreBoost::One", static_cast<int>(ScoreBoost::One), 1},
        {"ScoreBoost::Two", static_cast<int>(ScoreBoost::Two), 2},
        {"ScoreBoost::Wheelie", static_cast<int>(ScoreBoost::Wheelie), 3},
        {"ControlButtonKind::Horn", static_cast<int>(ControlButtonKind::Horn), 0},
        {"ControlButtonKind::LookLeft", static_cast<int>(ControlButtonKind::LookLeft), 1},
        {"ControlButtonKind::LookRight", static_cast<int>(ControlButtonKind::LookRight), 2},
        {"ControlButtonKind::GearUp", static_cast<int>(ControlButtonKind::GearUp), 3},
        {"ControlButtonKind::GearDown", static_cast<int>(ControlButtonKind::GearDown), 4},
        {"ControlButtonKind::WheelsUp", static_cast<int>(ControlButtonKind::WheelsUp), 5},
        {"ControlButtonKind::LeftArrow", static_cast<int>(ControlButtonKind::LeftArrow), 6},
        {"ControlButtonKind::RightArrow", static_cast<int>(ControlButtonKind::RightArrow), 7},
        {"ControlButtonKind::Throttle", static_cast<int>(ControlButtonKind::Throttle), 8},
        {"ControlButtonKind::Brake", static_cast<int>(ControlButtonKind::Brake), 9},
        {"ControlButtonKind::Light", static_cast<int>(ControlButtonKind::Light), 10},
        {"TrafficCarState::GoingForward", static_cast<int>(TrafficCarState::GoingForward), 0},
        {"TrafficCarState::ChangingLane", static_cast<int>(TrafficCarState::ChangingLane), 1},
        {"RoadGroupStage::Starting", static_cast<int>(RoadGroupStage::Starting), 0},
        {"RoadGroupStage::Inner", static_cast<int>(RoadGroupStage::Inner), 1},
        {"RoadGroupStage::Ending", static_cast<int>(RoadGroupStage::Ending), 2},
        {"bike body layer", kBikeBodyLayer, 8},
        {"bike trigger layer", kBikeTriggerLayer, 12},
    };
    // EXPECT does not stop at the first mismatch, so one run names every enumerator that has
    // moved.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// The name is carried along because the failure message would otherwise show only two numbers from
// inside the shared loop.
struct FloatDefault {
    const char* name;
    float actual;
    float expected;
};

// EXPECT_FLOAT_EQ allows a few units in the last place, relative to the size of the value. A tiny
// default such as 0.00017 is therefore checked as strictly as a large one such as 12000, which a
// fixed tolerance would not do.
void ExpectDefaults(const std::vector<FloatDefault>& cases) {
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

// Several values are read through accessors on a bike that has not woken, so those accessors have
// to work from the declared defaults alone, without anything that Awake would look up.
TEST_F(RideHeadersTest, NewBikeStartsFromTheRidingModelsValues) {
    const BikeController& b = *Make<BikeController>();
    ExpectDefaults({
        {"curSpeed", b.curSpeed, 8.0f},
        {"minSpeed", b.minSpeed(), 8.0f},
        {"maxSpeed", b.maxSpeed, 40.0f},
        {"maxAcceleration", b.maxAcceleration(), 40.0f},
        {"handling", b.handling(), 100.0f},
        {"braking", b.braking(), 40.0f},
        {"halfWidth", b.halfWidth, 2.0f},
        {"frontLength", b.frontLength, 17.0f},
        {"MaxEngineRPM", b.drivetrain.MaxEngineRPM, 12000.0f},
        {"MinEngineRPM", b.drivetrain.MinEngineRPM, 1000.0f},
        {"FinalGearRatio", b.drivetrain.FinalGearRatio, 5.5f},
        {"accelerationScale", b.drivetrain.accelerationScale, 0.00017f},
        {"shortInDarkIntensity", b.lights.shortInDarkIntensity, 4.2f},
        {"farClipOutside", b.lights.farClipOutside, 200.0f},
        {"farClipInTunnel", b.lights.farClipInTunnel, 500.0f},
    });
    EXPECT_EQ(b.drivetrain.gearIndex(), 2);
    // The starting state is Charging, number 1, and not the enumeration's zero value Preparing. An
    // initializer dropped from the declaration would therefore show up here.
    EXPECT_EQ(b.wheelieState, WheelieState::Charging);
    // Back is number 2, so this default has to be stated as well; zero would mean Left.
    EXPECT_EQ(b.lastHitSide(), HitSide::Back);
    EXPECT_EQ(b.lights.headlightMode(), HeadlightMode::Closed);
    EXPECT_TRUE(b.clearOfBarrier());
    EXPECT_TRUE(b.lights.hasSpotlight);
    EXPECT_FALSE(b.lights.highBeamOn());
}

// Covers three separate types: the driver of a single car, the spawner, and the record that
// describes the vehicle ahead.
TEST_F(RideHeadersTest, NewTrafficStartsFromTheSpawnerAndDriverValues) {
    const AutoPilot& car = *Make<AutoPilot>();
    ExpectDefaults({
        {"curSpeed", car.curSpeed, 16.0f},
        {"brakeRate", car.brakeRate, 60.0f},
        {"laneChangeSpeed", car.laneChangeSpeed, 0.8f},
        {"laneChangeWindowStart", car.laneChangeWindowStart, 20.0f},
        {"laneChangeWindowEnd", car.laneChangeWindowEnd, 120.0f},
        {"despawnBehind", car.despawnBehind, 50.0f},
        {"despawnAhead", car.despawnAhead, 450.0f},
        {"signalInterval", car.signalInterval, 0.3f},
        {"halfWidth", car.halfWidth, 1.5f},
        {"frontLength", car.frontLength, 5.0f},
    });
    // A new car holds -1 here, not 0, so code that uses the id as an index has to check it first.
    EXPECT_EQ(car.occupyingLaneId, -1);
    EXPECT_EQ(car.driveState, TrafficCarState::GoingForward);

    // The spawn distance of 250 lies inside the car's despawnAhead of 450, so with these defaults
    // a car placed at that distance is not already past the forward limit.
    const TransportCorporation& spawner = *Make<TransportCorporation>();
    ExpectDefaults({
        {"spawnInterval", spawner.spawnInterval, 3.0f},
        {"spawnDistance", spawner.spawnDistance, 250.0f},
    });
    EXPECT_FALSE(spawner.continuousSpawn);
    EXPECT_EQ(spawner.activeTrafficVehicleCount, 0);

    // A plain value, so it needs no probe object. Its gap and speed are far beyond the distances
    // and speeds above, so a caller that takes the smaller of two gaps keeps any real vehicle over
    // this default.
    const VehicleAhead none;
    EXPECT_FLOAT_EQ(none.gap, 999999.0f);
    EXPECT_FLOAT_EQ(none.speed, 999999.0f);
    EXPECT_FALSE(none.blocked);
}

// One table for many components, so each name carries its type; a failure would otherwise not tell
// which component changed.
TEST_F(RideHeadersTest, NewRideComponentsStartFromTheirStatedValues) {
    const GameInput& input = *Make<GameInput>();
    const SteeringWheel& wheel = *Make<SteeringWheel>();
    const FollowCamera& follow = *Make<FollowCamera>();
    const WobbleCamera& wobble = *Make<WobbleCamera>();
    const PlayManager& rules = *Make<PlayManager>();
    const PathOrganizer& road = *Make<PathOrganizer>();
    const InGameUIManager& hud = *Make<InGameUIManager>();
    const GameOverManager& results = *Make<GameOverManager>();
    const BikerAnimation& rider = *Make<BikerAnimation>();
    ExpectDefaults({
        {"GameInput.tiltSmoothing", input.tiltSmoothing, 30.0f},
        {"SteeringWheel.MaxSteerAngle", wheel.MaxSteerAngle, 200.0f},
        {"SteeringWheel.ReleaseSpeed", wheel.ReleaseSpeed, 300.0f},
        {"SteeringWheel.outputScale", wheel.outputScale, 0.5f},
        {"FollowCamera.strafeDamping", follow.strafeDamping, 3.5f},
        {"FollowCamera.currentFollowDistance", follow.currentFollowDistance, -1.0f},
        {"FollowCamera.lookYawLimit", follow.lookYawLimit, 45.0f},
        {"WobbleCamera.targetFrequency", wobble.targetFrequency, 10.0f},
        {"WobbleCamera.smoothing", wobble.smoothing, 8.0f},
        {"PlayManager.comboTimer", rules.comboTimer, 3.5f},
        {"PathOrganizer.roadLength", road.roadLength, 90.0f},
        {"PathOrganizer.parkingPosition.z", road.parkingPosition.z, -5000.0f},
        {"InGameUIManager.bloodFadeTime", hud.bloodFadeTime, 3.0f},
        {"InGameUIManager.glassFadeTime", hud.glassFadeTime, 5.0f},
        {"GameOverManager.cashPerKm", results.cashPerKm, 75.0f},
        {"GameOverManager.cashPerHighSpeedSecond", results.cashPerHighSpeedSecond, 5.0f},
        {"BikerAnimation.rootLeanAmount", rider.rootLeanAmount, 0.1f},
        {"BikerAnimation.splineTargetOffset.y", rider.splineTargetOffset.y, 3.0f},
        {"IKSetting.HandSeperation", rider.IKSettings.HandSeperation, 0.34f},
    });
    // The throttle starts as pressed, so a bike that reads this before any input has arrived sees
    // gas and not coasting.
    EXPECT_TRUE(input.gasPressed);
    EXPECT_TRUE(rules.isOnFirstCountdown);
    EXPECT_EQ(rules.scoreBoostState, ScoreBoost::None);
    // The index and the stage are defaults of the same road organizer and are checked together: it
    // starts in the inner stage, not in Starting, which is the zero value.
    EXPECT_EQ(road.innerPartIndex, 3);
    EXPECT_EQ(road.groupStage, RoadGroupStage::Inner);
    // Both overlay indices start at -1, which is no valid position in a list; 0 would already name
    // the first entry.
    EXPECT_EQ(hud.bloodIndex, -1);
    EXPECT_EQ(hud.glassIndex, -1);
    // A group counts as one loop unless told otherwise; a default of 0 would describe a group with
    // no pass at all.
    EXPECT_EQ(RoadGroup{}.loopCount, 1);

    const GameUI& flow = *Make<GameUI>();
    EXPECT_TRUE(flow.isGameOverAvailable);
    // Revive numbering begins at 1, while the count of game-over requests begins at 0.
    EXPECT_EQ(flow.nextAutoReviveNumber, 1);
    EXPECT_EQ(flow.gameOverRequests, 0);
}

// A pair of components with the order of each; the names serve only the failure message.
struct OrderCase {
    const char* first;
    int firstOrder;
    const char* second;
    int secondOrder;
};

// The orders are read from components that never wake, so ExecutionOrder must give its answer
// without any set-up. Only the relations matter: the numbers can be changed freely as long as each
// pair below keeps its direction.
TEST_F(RideHeadersTest, RideComponentsRunInTheOrderTheRideDependsOn) {
    const int steering = Make<SteeringWheel>()->ExecutionOrder();
    const int input = Make<GameInput>()->ExecutionOrder();
    const int bike = Make<BikeController>()->ExecutionOrder();
    const int rules = Make<PlayManager>()->ExecutionOrder();
    const int spawner = Make<TransportCorporation>()->ExecutionOrder();
    const int follow = Make<FollowCamera>()->ExecutionOrder();
    const int wobble = Make<WobbleCamera>()->ExecutionOrder();
    // The first, second and fourth pairs form a chain: steering wheel, input, bike, traffic
    // spawner. The rules must also come before the bike, but their place relative to the input is
    // left open. The two cameras are compared only with each other, so nothing here ties them to
    // the bike.
    const std::vector<OrderCase> cases = {
        {"SteeringWheel", steering, "GameInput", input},
        {"GameInput", input, "BikeController", bike},
        {"PlayManager", rules, "BikeController", bike},
        {"BikeController", bike, "TransportCorporation", spawner},
        {"FollowCamera", follow, "WobbleCamera", wobble},
    };
    // The comparison is strict, because two components with an equal order would have no
    // guaranteed sequence between them.
    for (const auto& c : cases) EXPECT_LT(c.firstOrder, c.secondOrder) << c.first << " must run before " << c.second;
}

TEST_F(RideHeadersTest, GamepadButtonsAndAxesShareOneSuffix) {
    // The two components each hold their own suffix. If one changed alone, they would look up
    // differently named inputs for the same gamepad.
    EXPECT_EQ(Make<GameInput>()->gamepadSuffix, Make<GameUI>()->inputAxisSuffix);
    // Equality alone would also hold for two empty suffixes, and adding an empty suffix would
    // leave a name unchanged, with nothing to tell the gamepad's inputs apart.
    EXPECT_FALSE(std::string(RideTexts::kGamepadSuffix).empty());
}

TEST(RideTextsTest, TagsSceneNamesAndRoadBlocksAreDistinct) {
    // The bike's trigger ignores everything but traffic, so the two tags must differ.
    EXPECT_STRNE(RideTexts::kPlayerTag, RideTexts::kTrafficTag);
    // STRNE compares the characters; a plain comparison of these constants would compare addresses
    // and could pass for two equal texts.
    EXPECT_STRNE(SceneNames::kMenuScene, SceneNames::kLoadingScene);
    // The menu is checked against the loading scene and the first scene, but those two are not
    // compared with each other.
    EXPECT_STRNE(SceneNames::kMenuScene, StartupTexts::kFirstScene);
    const std::vector<std::string_view> blocks = {RideTexts::kRoadBlockCityOneWay, RideTexts::kRoadBlockCityTwoWay,
                                                  RideTexts::kRoadBlockOneWay, RideTexts::kRoadBlockTwoWay};
    // Starting j at i + 1 visits each pair once and never compares a name with itself: four names
    // give six comparisons.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]);
}

TEST(RideTextsTest, PlainKeysOfTheRideCannotCollideWithOtherPlainKeys) {
    // A key built from a prefix (or a fixed key) must never equal another entry's key: neither
    // text may start with the other.
    const std::vector<std::string_view> ride = {
        RideTexts::kControlsHelpCountKey,  RideTexts::kFirstCompletionKeyPrefix, RideTexts::kCompletedLevelsCountKey,
        RideTexts::kMenuReturnTargetKey,   RideTexts::kUpgradeTutorialStateKey,  RideTexts::kBikeAnnouncedKeyPrefix,
        RideTexts::kRatedKey,
    };
    // These are only compared with the ride's keys, not among themselves. A new plain key
    // elsewhere in the game has to be added to this list to be covered.
    const std::vector<std::string_view> others = {
        StateTexts::kRateUsCounterKey,  StateTexts::kViewModeKey,      StateTexts::kControlOptionKey,
        StateTexts::kEffectsMutedKey,   StateTexts::kMusicMutedKey,    StartupTexts::kFreshLaunchKey,
        BikeTexts::kDecal0Prefix,       BikeTexts::kDecal1Prefix,      BikeTexts::kDecal2Prefix,
        BikeTexts::kDecal3Prefix,       BikeTexts::kWrapFlagPrefix,    SaveKeys::kIndexedStringPrefix,
        SaveKeys::kPlainInt,
    };
    // substr stops at the end of the text, so a text shorter than the prefix is compared whole and
    // simply differs: "ab" does not start with "abc". An empty prefix matches everything, so an
    // empty key in either list fails the test.
    auto startsWith = [](std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; };
    for (std::size_t i = 0; i < ride.size(); ++i) {
        // The ride's seven keys are checked against each other first, which makes 21 pairs.
        for (std::size_t j = i + 1; j < ride.size(); ++j)
            EXPECT_FALSE(startsWith(ride[i], ride[j]) || startsWith(ride[j], ride[i])) << ride[i] << " / " << ride[j];
        // Both directions are tested because either text may be the shorter one. With a prefix
        // "Lap" and a fixed key "Lap2", building the key for number 2 would hit the fixed key, and
        // only the check that "Lap2" starts with "Lap" finds it.
        for (std::string_view other : others)
            EXPECT_FALSE(startsWith(ride[i], other) || startsWith(other, ride[i])) << ride[i] << " / " << other;
    }
}

}  // namespace
