// Each state class lists its fields twice: once with the in-class default and once in
// ResetToClassDefaults. These tests change every field and check that the reset brings back
// exactly the values the program started with, so the two lists cannot drift apart.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"

namespace {

using namespace game;

#define RIDE_SETTINGS_FIELDS(X)                                                                     \
    X(mode) X(trafficDirection) X(location) X(timeOfDay) X(weatherWanted) X(isRaining) X(isSnowing) \
    X(trafficWarmedUp) X(trafficDensity) X(roadMinX) X(roadMaxX) X(selectedBikeIndex) X(raceState)  \
    X(startPhase) X(scrapeSuppressed) X(careerMinTraffic) X(careerMaxTraffic) X(revivesLeft)     \
    X(revivesUsed)

#define GAME_SETTINGS_FIELDS(X)                                                                     \
    X(qualityLevel) X(speedUnit) X(driveOnLeft) X(bloodEffects) X(weatherEffects) X(selectedGlove)  \
    X(ridesStarted) X(playTime) X(timeRanOut) X(brakeNeverUsed) X(rideCountdownEnabled)            \
    X(forceGamepadInput)

#define CONTROL_SETTINGS_FIELDS(X)                                                                 \
    X(controlScheme) X(throttleMode) X(gearMode) X(steeringInversion) X(controlHintsAllowed)       \
    X(controlHintsSuppressed) X(steeringSensitivity) X(tiltCalibration)

#define PLAYER_PROGRESS_FIELDS(X)                                                                  \
    X(cash) X(gold) X(spareCounter1) X(spareCounter2) X(playerXp) X(playerLevel)                   \
    X(bestEndlessOneWay) X(bestEndlessTwoWay) X(bestTimeTrialOneWay) X(bestTimeTrialTwoWay)        \
    X(totalCashEarned) X(totalGoldEarned) X(ridesCompleted) X(totalRideSeconds) X(revivesBought)   \
    X(totalKm) X(totalOppositeLaneSeconds) X(totalWheelieSeconds) X(bestMaxSpeed) X(crashCount)    \
    X(totalOvertakes) X(spareCounter3) X(doubleEarnings) X(spareFlag1) X(spareFlag2) X(spareFlag3) \
    X(spareFlag4) X(spareFlag5) X(spareFlag6) X(spareFlag7) X(spareFlag8) X(spareFlag9)            \
    X(spareFlag10) X(spareFlag11) X(spareFlag12) X(countdownSeconds) X(promptCSeen) X(promptBSeen) \
    X(promptDSeen) X(promptASeen) X(unusedHintFlag) X(spareHintFlag) X(rideHintASeen)              \
    X(rideHintBSeen) X(rideHintCSeen) X(highSpeedHintSeen) X(rideHintDSeen) X(careerSpeedHintSeen) \
    X(spareRideCounter) X(spareRideFlag) X(rideStartCount) X(spareRideCounter2)

#define LEVEL_UNLOCKS_FIELDS(X)                                                                    \
    X(hornUnlockLevel) X(wheelieUnlockLevel) X(lookAroundUnlockLevel) X(unlockClaimed1)            \
    X(milestoneLevel1) X(unlockClaimed2) X(milestoneLevel2) X(unlockClaimed3) X(milestoneLevel3)   \
    X(unlockClaimed4) X(milestoneLevel4) X(unlockClaimed5) X(milestoneLevel5) X(unlockClaimed6)    \
    X(milestoneLevel6) X(unlockClaimed7) X(cashRewardAmount1) X(cashRewardLevel1)                  \
    X(unlockClaimed8) X(cashRewardAmount2) X(cashRewardLevel2) X(unlockClaimed9)                   \
    X(cashRewardAmount3) X(cashRewardLevel3) X(unlockClaimed10) X(cashRewardAmount4)               \
    X(cashRewardLevel4) X(unlockClaimed11) X(cashRewardAmount5) X(cashRewardLevel5)                \
    X(unlockClaimed12) X(cashRewardAmount6) X(cashRewardLevel6) X(unlockClaimed13)                 \
    X(cashRewardAmount7) X(cashRewardLevel7) X(unlockClaimed14) X(cashRewardAmount8)               \
    X(cashRewardLevel8) X(unlockClaimed15) X(cashRewardAmount9) X(cashRewardLevel9)                \
    X(unlockClaimed16) X(cashRewardAmount10) X(cashRewardLevel10) X(unlockClaimed17)               \
    X(cashRewardAmount11) X(cashRewardLevel11)

// A value that differs from `value`, of the same type.
template <class T>
T Changed(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return !value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(static_cast<int>(value) == 0 ? 1 : 0);
    } else {
        return static_cast<T>(value + 7);
    }
}

#define DECLARE_FIELD(name) std::remove_cvref_t<decltype(Owner::name)> name;
#define TAKE_FIELD(name) s.name = Owner::name;
#define CHANGE_FIELD(name) Owner::name = Changed(Owner::name);
#define EXPECT_FIELD(name) EXPECT_EQ(Owner::name, initial.name) << #name;

// Snapshot<Owner> holds a copy of every listed field of Owner; Take() reads them, Mutate()
// changes each one, Expect() compares the current values with a snapshot.
#define SNAPSHOT(Type, FIELDS)                                 \
    struct Type##Snapshot {                                    \
        using Owner = Type;                                    \
        FIELDS(DECLARE_FIELD)                                  \
        static Type##Snapshot Take() {                         \
            Type##Snapshot s;                                  \
            FIELDS(TAKE_FIELD)                                 \
            return s;                                          \
        }                                                      \
        static void Mutate() { FIELDS(CHANGE_FIELD) }          \
        static void Expect(const Type##Snapshot& initial) {    \
            FIELDS(EXPECT_FIELD)                               \
        }                                                      \
    };

SNAPSHOT(RideSettings, RIDE_SETTINGS_FIELDS)
SNAPSHOT(GameSettings, GAME_SETTINGS_FIELDS)
SNAPSHOT(ControlSettings, CONTROL_SETTINGS_FIELDS)
SNAPSHOT(PlayerProgress, PLAYER_PROGRESS_FIELDS)
SNAPSHOT(LevelUnlocks, LEVEL_UNLOCKS_FIELDS)

// Taken during static initialisation, before any test ran: the fields are constant-initialised,
// so these are the in-class defaults.
const RideSettingsSnapshot kRideSettingsAtStart = RideSettingsSnapshot::Take();
const GameSettingsSnapshot kGameSettingsAtStart = GameSettingsSnapshot::Take();
const ControlSettingsSnapshot kControlSettingsAtStart = ControlSettingsSnapshot::Take();
const PlayerProgressSnapshot kPlayerProgressAtStart = PlayerProgressSnapshot::Take();
const LevelUnlocksSnapshot kLevelUnlocksAtStart = LevelUnlocksSnapshot::Take();

TEST(ResetToClassDefaultsTest, RideSettingsComeBackToTheirStartValues) {
    RideSettingsSnapshot::Mutate();
    RideSettings::ResetToClassDefaults();
    RideSettingsSnapshot::Expect(kRideSettingsAtStart);
}

TEST(ResetToClassDefaultsTest, GameSettingsComeBackToTheirStartValues) {
    GameSettingsSnapshot::Mutate();
    GameSettings::gloveUnlocked.assign(3, true);
    GameSettings::nextSceneName = "somewhere";
    GameSettings::ResetToClassDefaults();
    GameSettingsSnapshot::Expect(kGameSettingsAtStart);
    EXPECT_TRUE(GameSettings::gloveUnlocked.empty());
    EXPECT_TRUE(GameSettings::nextSceneName.empty());
}

TEST(ResetToClassDefaultsTest, ControlSettingsComeBackToTheirStartValues) {
    ControlSettingsSnapshot::Mutate();
    ControlSettings::ResetToClassDefaults();
    ControlSettingsSnapshot::Expect(kControlSettingsAtStart);
}

TEST(ResetToClassDefaultsTest, PlayerProgressComesBackToItsStartValues) {
    PlayerProgressSnapshot::Mutate();
    PlayerProgress::ResetToClassDefaults();
    PlayerProgressSnapshot::Expect(kPlayerProgressAtStart);
}

TEST(ResetToClassDefaultsTest, LevelUnlocksComeBackToTheirStartValues) {
    LevelUnlocksSnapshot::Mutate();
    LevelUnlocks::ResetToClassDefaults();
    LevelUnlocksSnapshot::Expect(kLevelUnlocksAtStart);
}

}  // namespace
