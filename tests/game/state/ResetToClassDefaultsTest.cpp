// Each state class keeps its fields in one value record whose member initialisers are the class
// defaults, and its ResetToClassDefaults assigns a fresh record. These tests change the record
// through the fields' own names and check that the reset brings back a record equal, field by
// field (the record's comparison covers every member), to a fresh one and to the record the
// program started with.
#include <gtest/gtest.h>

#include "game/menus/navigation/MenuUiState.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"

namespace {

using namespace game;

// Taken during static initialisation, before any test ran.
const RideSettingsValues kRideSettingsAtStart = RideSettings::values;
const GameSettingsValues kGameSettingsAtStart = GameSettings::values;
const ControlSettingsValues kControlSettingsAtStart = ControlSettings::values;
const PlayerProgressValues kPlayerProgressAtStart = PlayerProgress::values;
const LevelUnlocksValues kLevelUnlocksAtStart = LevelUnlocks::values;
const MenuUiStateValues kMenuUiStateAtStart = MenuUiState::values;

// One state class: its record type, what it held at start, and a change made through the
// fields' own names (the first and the last field, and every member that owns memory).
template <class Owner, class Values>
struct StateClass {
    using Record = Values;
    static Values& Live() { return Owner::values; }
    static void Reset() { Owner::ResetToClassDefaults(); }
};

struct RideSettingsCase : StateClass<RideSettings, RideSettingsValues> {
    static const Record& AtStart() { return kRideSettingsAtStart; }
    static void Change() {
        RideSettings::mode = Mode::Career;
        RideSettings::raceState = RaceState::Finished;
        RideSettings::revivesUsed = 3;
    }
};

struct GameSettingsCase : StateClass<GameSettings, GameSettingsValues> {
    static const Record& AtStart() { return kGameSettingsAtStart; }
    static void Change() {
        GameSettings::qualityLevel = QualityLevel::Low;
        GameSettings::gloveUnlocked.assign(3, true);
        GameSettings::nextSceneName = "somewhere";
        GameSettings::forceGamepadInput = true;
    }
};

struct ControlSettingsCase : StateClass<ControlSettings, ControlSettingsValues> {
    static const Record& AtStart() { return kControlSettingsAtStart; }
    static void Change() {
        ControlSettings::controlScheme = ControlScheme::Gamepad;
        ControlSettings::tiltCalibration = 0.25f;
    }
};

struct PlayerProgressCase : StateClass<PlayerProgress, PlayerProgressValues> {
    static const Record& AtStart() { return kPlayerProgressAtStart; }
    static void Change() {
        PlayerProgress::cash = 1234;
        PlayerProgress::spareFlag5 = false;
        PlayerProgress::spareRideCounter2 = 9;
    }
};

struct LevelUnlocksCase : StateClass<LevelUnlocks, LevelUnlocksValues> {
    static const Record& AtStart() { return kLevelUnlocksAtStart; }
    static void Change() {
        LevelUnlocks::hornUnlockLevel = 1;
        LevelUnlocks::unlockClaimed17 = true;
        LevelUnlocks::cashRewardLevel11 = 2;
    }
};

struct MenuUiStateCase : StateClass<MenuUiState, MenuUiStateValues> {
    static const Record& AtStart() { return kMenuUiStateAtStart; }
    static void Change() {
        MenuUiState::menuAnimTime = 2.0f;
        MenuUiState::garageBikeId = 4;
        MenuUiState::isDecalPanelOpen = true;
    }
};

template <class Case>
class ResetToClassDefaultsTest : public ::testing::Test {
protected:
    void TearDown() override { Case::Reset(); }
};

using StateClasses = ::testing::Types<RideSettingsCase, GameSettingsCase, ControlSettingsCase, PlayerProgressCase,
                                      LevelUnlocksCase, MenuUiStateCase>;
TYPED_TEST_SUITE(ResetToClassDefaultsTest, StateClasses);

TYPED_TEST(ResetToClassDefaultsTest, TheProgramStartsWithTheClassDefaults) {
    EXPECT_TRUE(TypeParam::AtStart() == typename TypeParam::Record{});
}

TYPED_TEST(ResetToClassDefaultsTest, FieldsWrittenByNameChangeTheRecord) {
    TypeParam::Change();
    EXPECT_FALSE(TypeParam::Live() == typename TypeParam::Record{});
}

TYPED_TEST(ResetToClassDefaultsTest, ResetBringsBackEveryField) {
    TypeParam::Change();
    TypeParam::Reset();
    EXPECT_TRUE(TypeParam::Live() == typename TypeParam::Record{});
    EXPECT_TRUE(TypeParam::Live() == TypeParam::AtStart());
}

}  // namespace
