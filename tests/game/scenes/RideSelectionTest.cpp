// A ride asked for outside the menu is selected as the menu would select it, for this run only:
// the saved choices of the player stay as they were, even when the ride saves.
#include "game/scenes/RideSelection.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StateTexts.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/StaticsAndConstants.h"
#include "tests/support/GameFixture.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"  // requests name only what they ask for

namespace game {
namespace {

// Starts each test in a launched game, then hands requests to RideSelection and compares the
// static settings with what was asked. Apply is for requests that must be accepted and Refusal for
// those that must be turned down; the tests on saving add Quit and Launch to see what survives a
// run.
class RideSelectionTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
    }
    static void Apply(const RideRequest& request) {
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with the settings as they are and may report further failures.
        ASSERT_TRUE(RideSelection::Apply(request, error)) << error;
    }
    // Returns the reason, so the caller can check the wording as well as the refusal itself.
    static std::string Refusal(const RideRequest& request) {
        std::string error;
        EXPECT_FALSE(RideSelection::Apply(request, error));
        return error;
    }
};

TEST_F(RideSelectionTest, ACareerLevelBringsItsOwnRoadTimeWeatherAndTraffic) {
    // The first level, the last and one between. Levels are numbered from 1 but stored from 0, so
    // level 37 is read from index 36 and level 100 from index 99.
    for (const int number : {1, 37, 100}) {
        SCOPED_TRACE(number);
        Apply({.level = number});
        Levels* levels = Levels::GetInstance();
        // The expected values come from the level table itself, so retuning a level does not break
        // this test.
        const Level& level = levels->GetLevel(number - 1);
        EXPECT_EQ(RideSettings::mode, Mode::Career);
        EXPECT_EQ(levels->selectedMissionIndex, number - 1);
        EXPECT_EQ(RideSettings::location, level.location);
        EXPECT_EQ(RideSettings::trafficDirection, level.difficultyMode);
        EXPECT_EQ(RideSettings::timeOfDay, level.timeOfDay);
        EXPECT_EQ(RideSettings::weatherWanted, level.needWeather);
        EXPECT_EQ(RideSettings::careerMinTraffic, level.minTraffic);
        EXPECT_EQ(RideSettings::careerMaxTraffic, level.maxTraffic);
    }
}

TEST_F(RideSelectionTest, CareerWithoutALevelRidesTheFurthestUnlockedOne) {
    Levels* levels = Levels::GetInstance();
    // Index 4 is level 5. The state is written straight into the list, so the unlocked level is
    // refreshed by hand before the request relies on it.
    levels->missionList[4].missionState = MissionState::ReadyHard;
    levels->RefreshUnlockedLevel();
    Apply({.mode = Mode::Career});
    EXPECT_EQ(levels->selectedMissionIndex, 4);
    EXPECT_EQ(RideSettings::location, levels->GetLevel(4).location);
}

// The save holds level 1 completed and level 2 ready, as after the first level's star: the next
// launch rides level 2, the level the menu would select, not the table's start-up index.
TEST_F(RideSelectionTest, CareerWithoutALevelRidesTheLevelTheSaveHasReady) {
    // Level 1 may be completed with or without its star, and either way level 2, at index 1, must
    // be the one ridden.
    for (const MissionState first : {MissionState::CompletedWithStar, MissionState::Completed}) {
        SCOPED_TRACE(static_cast<int>(first));
        Levels* levels = Levels::GetInstance();
        levels->missionList[0].missionState = first;
        levels->missionList[1].missionState = MissionState::ReadyNormal;
        SaveSystem::SaveLevels();
        ASSERT_TRUE(SaveSystem::SaveToDisk());
        // Quitting and launching again makes the states come back from the disk. Without it the
        // test would only see the values it has just written in memory.
        Quit();
        Launch();
        Apply({.mode = Mode::Career});
        EXPECT_EQ(Levels::GetInstance()->selectedMissionIndex, 1);
        EXPECT_EQ(Levels::GetInstance()->currentMissionIndex, 1);
        EXPECT_EQ(RideSettings::location, Levels::GetInstance()->GetLevel(1).location);
    }
}

TEST_F(RideSelectionTest, OtherModesTakeWhatIsAskedAndKeepTheSavedRest) {
    RideSettings::timeOfDay = TimeOfDay::Evening;
    RideSettings::trafficDirection = TrafficDirection::TwoWay;
    RideSettings::trafficDensity = 45;
    // The request leaves out time of day and direction, so evening and two-way must stay, while
    // the density changes from 45 to 90.
    Apply({.mode = Mode::Relax, .location = Location::Snow, .trafficPercent = 90});
    EXPECT_EQ(RideSettings::mode, Mode::Relax);
    EXPECT_EQ(RideSettings::location, Location::Snow);
    EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Evening);
    EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::TwoWay);
    EXPECT_EQ(RideSettings::trafficDensity, 90);

    Apply({.mode = Mode::TimeTrial, .location = Location::City, .timeOfDay = TimeOfDay::Night,
           .direction = TrafficDirection::OneWay});
    EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::OneWay);
    // The second request names no density, so the 90 of the first one is still in force.
    EXPECT_EQ(RideSettings::trafficDensity, 90);
}

TEST_F(RideSelectionTest, AnUnnamedLocationIsTheMenusDrawAndTheSeedFixesIt) {
    std::set<Location> drawn;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::SetGlobalSeed(seed);
        Apply({.mode = Mode::Endless});
        const Location first = RideSettings::location;
        drawn.insert(first);
        // The seed is set again because the first request has already used the generator;
        // continuing the sequence could give another location.
        engine::Random::SetGlobalSeed(seed);
        Apply({.mode = Mode::Endless});
        EXPECT_EQ(RideSettings::location, first) << seed;
    }
    // The seeds are always 1 to 40, so the draws repeat from run to run, and together they must
    // reach all four locations.
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(RideSelectionTest, ABikeIsChosenByItsCatalogueIdAndAnUnknownOneChangesNothing) {
    const BikeManager* bikes = BikeManager::GetInstance();
    const int last = bikes->GetBikeCount() - 1;
    // The request takes a catalogue id while the setting holds an index, so the id is looked up
    // from the last index and the result compared with that index.
    Apply({.mode = Mode::Endless, .bikeId = bikes->GetBikeId(last)});
    EXPECT_EQ(RideSettings::selectedBikeIndex, last);

    // Relax differs from the endless mode requested below, so a request applied in part before its
    // bike was refused would show here.
    RideSettings::mode = Mode::Relax;
    const std::string error = Refusal({.mode = Mode::Endless, .bikeId = 999});
    // The text is searched for only as far as the third id, which leaves room for more bikes in
    // the list.
    EXPECT_NE(error.find("--bike: no bike has the id 999; the bikes are 1, 2, 3"), std::string::npos) << error;
    EXPECT_EQ(RideSettings::selectedBikeIndex, last);
    EXPECT_EQ(RideSettings::mode, Mode::Relax);
}

TEST_F(RideSelectionTest, ChoicesThatDoNotFitTheSavedModeAreRefused) {
    struct Row {
        Mode saved;
        RideRequest request;
        const char* reason;
    };
    // The first three rows name no mode, so the saved one decides whether the choice fits. The
    // last asks for career itself, which leaves the level number, one past the end, as the reason.
    const Row rows[] = {
        {Mode::Career, {.location = Location::Desert}, "--location: a career level sets its own"},
        {Mode::Career, {.trafficPercent = 50}, "--traffic: only relax rides take a traffic density (this ride is career)"},
        {Mode::Endless, {.trafficPercent = 50}, "--traffic: only relax rides"},
        {Mode::Relax, {.mode = Mode::Career, .level = 101}, "--level: there is no level 101; the career has levels 1 to 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        RideSettings::mode = row.saved;
        // Snow is not the desert that the first row asks for, so a refused location that was
        // stored anyway would be noticed.
        RideSettings::location = Location::Snow;
        const std::string error = Refusal(row.request);
        EXPECT_EQ(error.rfind(row.reason, 0), 0u) << error;
        EXPECT_EQ(RideSettings::mode, row.saved);
        EXPECT_EQ(RideSettings::location, Location::Snow);
    }
}

TEST_F(RideSelectionTest, AControlOptionHoldsForThisRunAndTheSettingsScreenStillDecides) {
    // Starting from buttons means that tilt can only have come from option 4.
    ControlSettings::controlScheme = ControlScheme::Buttons;
    Apply({.mode = Mode::Endless, .controlOption = 4});
    EXPECT_EQ(ControlSettings::controlScheme, ControlScheme::Tilt);
    EXPECT_EQ(StaticsAndConstants::LoadControlOption(), 4);
    EXPECT_EQ(StaticsAndConstants::LoadViewMode(), StaticsAndConstants::kViewFirstPerson);
    // The loads above already answer with the run's option, yet neither key exists in the
    // preferences, so the choice is held apart from the saved ones.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateTexts::kControlOptionKey));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StateTexts::kViewModeKey));

    // The player choosing on the settings screen replaces the run's option.
    StaticsAndConstants::SaveViewMode(StaticsAndConstants::kViewThirdPerson);
    // Both loads must now give the values saved here, not the 4 and the first-person view of the
    // request.
    StaticsAndConstants::SaveControlOption(1);
    EXPECT_EQ(StaticsAndConstants::LoadControlOption(), 1);
    EXPECT_EQ(StaticsAndConstants::LoadViewMode(), StaticsAndConstants::kViewThirdPerson);
}

TEST_F(RideSelectionTest, NothingOfTheRequestIsSavedEvenWhenTheRideSaves) {
    RideSettings::mode = Mode::Endless;
    RideSettings::location = Location::Highway;
    RideSettings::timeOfDay = TimeOfDay::Noon;
    // Puts a known selection on disk. Its mode, location and time all differ from the later
    // request, so any of them leaking into the save would be seen.
    SaveSystem::SaveRideSelection();
    SaveSystem::SaveControls();
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();

    Launch();
    // Read before the request, so it is the bike the save itself leads to.
    const int savedBike = RideSettings::selectedBikeIndex;
    Apply({.mode = Mode::Relax, .location = Location::City, .timeOfDay = TimeOfDay::Night,
           .bikeId = BikeManager::GetInstance()->GetBikeId(2), .controlOption = 3});
    // What every ride saves at its start, and a flush.
    SaveSystem::SaveRideCounter();
    // The flush happens while the request is still in force, which is the moment its values could
    // reach the disk.
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();

    Launch();
    EXPECT_EQ(RideSettings::mode, Mode::Endless);
    EXPECT_EQ(RideSettings::location, Location::Highway);
    EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Noon);
    EXPECT_EQ(RideSettings::selectedBikeIndex, savedBike);
    // The request asked for option 3; after a new launch the option is 0 again.
    EXPECT_EQ(StaticsAndConstants::LoadControlOption(), 0);
}

}  // namespace
}  // namespace game
