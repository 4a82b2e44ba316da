/*
 * Tests the career table: how it is built from the level rows and the save, how it survives scene
 * loads, how levels are graded against the selected bike's power, and which texts and neighbours
 * it reports. Most tests call Levels::GetInstance, which creates the table when the engine holds
 * none, then change missionList or the indices and check the answers. Grading draws on the
 * BikeManager's list and RideSettings::selectedBikeIndex, and the objective texts on
 * GameSettings::speedUnit. These settings are global, so the fixture resets them, while Restart
 * renews the engine alone to imitate a new launch with the save kept.
 */
#include "game/state/Levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/LevelRows.h"
#include "game/resources/LevelTexts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/GameSettings.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "tests/support/DecimalCommaLocale.h"

namespace game {
namespace {

using engine::Log;
using engine::LogType;
using enum MissionState;

class LevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Log::Reset();
        Log::echoToStderr = false;
        // An empty store in memory: no saved levels.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
        PlayerProgress::ResetToClassDefaults();
        GameSettings::ResetToClassDefaults();
        RideSettings::ResetToClassDefaults();
        // Comes after Log::Reset, so that the reset does not drop the listener.
        Listen();
    }
    // A fresh engine (a new launch) with the log still heard.
    void Restart() {
        // Preferences and the static settings are left alone here. A test that needs them empty or
        // changed must see to that itself after calling this.
        engine::Engine::Reset();
        Listen();
    }
    void Listen() {
        Log::echoToStderr = false;
        // Keeps the texts as well as counting warnings. Tests that expect exactly one warning
        // after Restart rely on the engine reset having dropped the earlier listener; with two
        // listeners each warning would count twice.
        logId_ = Log::Subscribe([this](const std::string& text, const std::string&, LogType type) {
            messages_.push_back(text);
            if (type == LogType::Warning) ++warnings_;
        });
    }
    void TearDown() override {
        Log::Unsubscribe(logId_);
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        GameSettings::ResetToClassDefaults();
        RideSettings::ResetToClassDefaults();
    }

    std::vector<std::string> messages_;
    int warnings_ = 0;

private:
    int logId_ = 0;
};

// The difficulty of 50 is given rather than computed, so building these levels logs no warning
// about time divisors.
Level LevelOf(MissionObjective type, float km, int duration, int target) {
    return Level(type, km, 2, 10, duration, target, Location::City, TrafficDirection::OneWay, TimeOfDay::Noon, 1, 500,
                 10, 50.0f, false, 6, 18);
}

TEST_F(LevelsTest, AFreshCareerHoldsTheRowsWithOnlyTheFirstLevelReady) {
    // No object has been created in this test, so this call has to create the table itself.
    Levels* levels = Levels::GetInstance();
    // Must hold before the loop below, which reads missionList at every row's index.
    ASSERT_EQ(levels->missionList.size(), static_cast<std::size_t>(kCareerLevelCount));
    EXPECT_EQ(levels->unlockedMissionIndex, 0);
    EXPECT_EQ(levels->selectedMissionIndex, 0);
    EXPECT_EQ(levels->currentMissionIndex, 0);
    const auto& rows = CareerLevelRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Level& l = levels->missionList[i];
        const LevelRow& r = rows[i];
        EXPECT_EQ(l.missionType, r.objective);
        // Exact comparison of floats is right here because the value is copied from the row. The
        // metres on the next line repeat the same multiplication by 1000.
        EXPECT_EQ(l.totalDistanceInKm, r.km);
        EXPECT_EQ(l.totalDistanceInMeters, r.km * 1000.0f);
        EXPECT_EQ(l.cpCount, r.checkpoints);
        EXPECT_EQ(l.cpTimeIncrement, r.checkpointSeconds);
        EXPECT_EQ(l.duration, r.durationSeconds);
        EXPECT_EQ(l.targetCount, r.target);
        EXPECT_EQ(l.location, r.location);
        EXPECT_EQ(l.difficultyMode, r.direction);
        EXPECT_EQ(l.timeOfDay, r.timeOfDay);
        EXPECT_EQ(l.goldReward, r.gold);
        EXPECT_EQ(l.cashReward, r.cash);
        EXPECT_EQ(l.timeForGold, r.goldTimeSeconds);
        EXPECT_EQ(l.missionDifficulty, r.difficulty);
        EXPECT_EQ(l.needWeather, r.weather);
        EXPECT_EQ(l.minTraffic, r.minTraffic);
        EXPECT_EQ(l.maxTraffic, r.maxTraffic);
        EXPECT_EQ(l.highestScore, 0);
        // Scores and states are not part of the compared row values: a career without a save
        // starts with level 0 ready and the rest locked.
        EXPECT_EQ(l.missionState, i == 0 ? ReadyNormal : LockedHard);
    }
}

TEST_F(LevelsTest, SavedStatesComeBackAndTheFirstLevelIsAlwaysPlayable) {
    struct Case {
        const char* name;
        MissionState savedFirst;
        MissionState expectedFirst;
    };
    // Only a locked first level is changed on loading. A ready one keeps its grade, so ReadyHard
    // does not fall back to ReadyNormal, and a completed one keeps its star.
    const std::vector<Case> cases = {
        {"locked first level is readied", LockedEasy, ReadyNormal},
        {"ready first level keeps its grade", ReadyHard, ReadyHard},
        {"completed first level stays completed", CompletedWithStar, CompletedWithStar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Has to come before GetInstance, or the table would start from what the previous case
        // saved.
        engine::PlayerPrefs::DeleteAll();
        Levels* saved = Levels::GetInstance();
        saved->missionList[0].missionState = c.savedFirst;
        saved->missionList[1].missionState = Completed;
        saved->missionList[1].highestScore = 4321;
        saved->missionList[2].missionState = ReadyNormal;
        // Takes no argument: it saves the states and scores just set on the current table.
        SaveSystem::SaveLevels();

        // The next launch builds the table anew from the rows and the save.
        Restart();
        // The engine is new but the preferences were kept, so what this table knows beyond the
        // rows must come from the save.
        Levels* loaded = Levels::GetInstance();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->missionList[0].missionState, c.expectedFirst);
        EXPECT_EQ(loaded->missionList[1].missionState, Completed);
        EXPECT_EQ(loaded->missionList[1].highestScore, 4321);
        EXPECT_EQ(loaded->missionList[2].missionState, ReadyNormal);
        // Index 3 was never touched, so it shows that loading does not unlock neighbours.
        EXPECT_EQ(loaded->missionList[3].missionState, LockedHard);
    }
}

// The menu selects a level, then loads the ride scene: the ride must play that level.
TEST_F(LevelsTest, SelectionSurvivesSceneLoads) {
    struct Case {
        const char* name;
        bool rideSceneHasItsOwnTable;
        bool loadDuringFrame;
    };
    // The cases differ in what happens around the ride scene: nothing more, two further frames, or
    // a second table created by the scene itself.
    const std::vector<Case> cases = {
        {"load between frames", false, false},
        {"load requested in a frame", false, true},
        {"ride scene creates a second table", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The table sits on an ordinary object of the menu scene, so it has to outlive that scene
        // when the ride is loaded.
        engine::SceneManager::RegisterScene("menu", 0, [](engine::Scene&) {
            engine::Object::Create("career")->AddComponent<Levels>();
        });
        engine::SceneManager::RegisterScene("ride", 1, [&c](engine::Scene&) {
            if (c.rideSceneHasItsOwnTable) engine::Object::Create("career")->AddComponent<Levels>();
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("menu"));
        Levels* menuTable = Levels::GetInstance();
        // Neither 37 nor a starred level 36 occurs in a new table, so a table rebuilt from the
        // rows would be noticed.
        menuTable->selectedMissionIndex = 37;
        menuTable->missionList[36].missionState = CompletedWithStar;

        ASSERT_TRUE(engine::SceneManager::LoadScene("ride"));
        if (c.loadDuringFrame) {
            engine::Engine::Frame(0.02f);
            engine::Engine::Frame(0.02f);
        }
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "ride");
        Levels* rideTable = Levels::GetInstance();
        // It has to be the same object and not a copy with equal values, because code that kept
        // the pointer from the menu must still reach the live table.
        EXPECT_EQ(rideTable, menuTable);
        // When the ride scene adds its own table, the newcomer has to go and the first one stays.
        EXPECT_EQ(engine::Object::FindObjectsOfType<Levels>().size(), 1u);
        EXPECT_EQ(rideTable->selectedMissionIndex, 37);
        EXPECT_EQ(rideTable->missionList[36].missionState, CompletedWithStar);
        EXPECT_EQ(&rideTable->GetSelectedLevel(), &rideTable->missionList[37]);
    }
}

TEST_F(LevelsTest, GradeThreshold) {
    struct Case {
        float x;
        int expected;
    };
    // The expected values fit dropping the fraction first and then going up to a multiple of five:
    // 110.7 becomes 110 and stays, while 51 goes up to 55, not down to the nearer 50. Below zero,
    // -7.5 goes to 0 rather than -5. NaN answers 0 and a huge value is held at 1000000000, as
    // neither can be converted to int.
    const std::vector<Case> cases = {
        {129.15f, 130}, {110.7f, 110}, {65.0f, 65}, {64.99f, 65}, {50.0f, 50}, {51.0f, 55},
        {0.0f, 0},      {-7.5f, 0},    {-10.0f, -10}, {NAN, 0},     {1e30f, 1000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Levels::GradeThreshold(c.x), c.expected);
    }
}

TEST_F(LevelsTest, GradingAgainstPower) {
    struct Case {
        float difficulty;
        MissionState before;
        float power;
        MissionState expected;
    };
    // Difficulty 60: upper 65, lower 50. Difficulty 123: upper 130, lower 110.
    const std::vector<Case> cases = {
        {60, ReadyNormal, 65.0f, ReadyEasy},      {60, ReadyNormal, 64.9f, ReadyNormal},
        {60, ReadyEasy, 50.0f, ReadyNormal},      {60, ReadyEasy, 49.9f, ReadyHard},
        {60, ReadyHard, 500.0f, ReadyEasy},       {60, LockedHard, 65.0f, LockedEasy},
        {60, LockedEasy, 64.9f, LockedNormal},    {60, LockedNormal, 49.9f, LockedHard},
        {123, ReadyNormal, 130.0f, ReadyEasy},    {123, ReadyNormal, 129.9f, ReadyNormal},
        {123, ReadyNormal, 110.0f, ReadyNormal},  {123, ReadyEasy, 109.9f, ReadyHard},
        {123, LockedHard, 130.0f, LockedEasy},    {123, LockedHard, 110.0f, LockedNormal},
        {123, LockedEasy, 109.9f, LockedHard},    {60, Completed, 0.0f, Completed},
        {60, CompletedWithStar, 0.0f, CompletedWithStar}, {123, Completed, 1000.0f, Completed},
        {123, CompletedWithStar, 1000.0f, CompletedWithStar},
    };
    // Power at or above the upper threshold grades a level easy, power from the lower threshold up
    // grades it normal, and anything less hard. The grade before does not matter: ReadyHard at
    // power 500 goes straight to ReadyEasy.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " state " << static_cast<int>(c.before)
                                        << " power " << c.power);
        Level l;
        l.missionDifficulty = c.difficulty;
        l.missionState = c.before;
        // Static and working on the level passed in, so no table or bike is needed here.
        Levels::GradeLevel(c.power, l);
        EXPECT_EQ(l.missionState, c.expected);
    }
}

TEST_F(LevelsTest, GradingNeverMovesALevelBetweenGroups) {
    // Gives each group a number and -1 to a level in none of them, so a state outside the groups
    // cannot pass as one of them.
    auto group = [](const Level& l) { return l.IsLocked() ? 0 : l.IsReady() ? 1 : l.IsCompleted() ? 2 : -1; };
    // Runs over the state values 0 to 7, matching the eight states of the enum.
    for (int state = 0; state < 8; ++state) {
        for (float difficulty : {0.0f, 45.0f, 123.0f, 293.0f}) {
            // Steps of 2.5 are exact in float, so the sweep lands precisely on thresholds that are
            // multiples of five, where a comparison is most easily off.
            for (float power = -10.0f; power <= 400.0f; power += 2.5f) {
                Level l;
                l.missionState = static_cast<MissionState>(state);
                l.missionDifficulty = difficulty;
                const int before = group(l);
                Levels::GradeLevel(power, l);
                // ASSERT rather than EXPECT, since one mistake could otherwise print thousands of
                // failures: 8 states x 4 difficulties x 165 powers are tried.
                ASSERT_EQ(group(l), before) << "state " << state << " difficulty " << difficulty << " power " << power;
            }
        }
    }
}

TEST_F(LevelsTest, GradeAllLevelsUsesTheSelectedBikesUpgradedPower) {
    auto* catalogue = engine::Object::Create("catalogue")->AddComponent<BikeManager>();
    auto* slow = engine::Object::Create("slow")->AddComponent<BikeValues>();
    auto* fast = engine::Object::Create("fast")->AddComponent<BikeValues>();
    slow->uniqueId = 1;
    fast->uniqueId = 2;
    fast->powerBase = 50.0f;
    fast->powerUpgradeCur = 3;  // 50 + 3 x 5 = 65
    // The list order decides which bike is selected: index 1 is the fast bike, although its id is
    // 2. Treating the index as an id would pick the slow one.
    catalogue->motorProperties = {slow, fast};
    RideSettings::selectedBikeIndex = 1;

    Levels* levels = Levels::GetInstance();
    levels->missionList[1].missionState = Completed;
    // Grades the whole table with the power of 65. Level 6 has an upper threshold of exactly 65,
    // so it tests that reaching the threshold is enough.
    levels->GradeAllLevels();
    const std::vector<std::pair<int, MissionState>> expected = {
        {0, ReadyEasy},     // difficulty 45: upper 50
        {1, Completed},     // completed levels keep their state
        {6, LockedEasy},    // difficulty 60: upper 65
        {10, LockedNormal}, // difficulty 70: 60 to 75
        {30, LockedHard},   // difficulty 120: lower 110
    };
    for (const auto& [index, state] : expected) {
        SCOPED_TRACE(index);
        EXPECT_EQ(levels->missionList[static_cast<std::size_t>(index)].missionState, state);
    }
}

TEST_F(LevelsTest, GradeAllLevelsWithoutASelectedBikeGradesNothing) {
    struct Case {
        const char* name;
        int selectedBikeIndex;
    };
    // Index 0 is valid in itself, so the first case fails only because there is no catalogue.
    const std::vector<Case> cases = {{"empty catalogue", 0}, {"index past the catalogue", 5}, {"negative index", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the catalogue of the previous case, which would otherwise still be found.
        Restart();
        // The other two cases get a catalogue with one bike, so it is the index that is out of
        // range and not the list that is empty.
        if (c.selectedBikeIndex != 0) {
            auto* catalogue = engine::Object::Create("catalogue")->AddComponent<BikeManager>();
            auto* bike = engine::Object::Create("bike")->AddComponent<BikeValues>();
            bike->uniqueId = 1;
            catalogue->motorProperties = {bike};
        }
        RideSettings::selectedBikeIndex = c.selectedBikeIndex;
        Levels* levels = Levels::GetInstance();
        // A copy, not a reference, as the comparison below needs the states from before grading.
        const std::vector<Level> before = levels->missionList;
        // Building the table may have logged something, so the count starts at the call under
        // test.
        warnings_ = 0;
        levels->GradeAllLevels();
        EXPECT_EQ(warnings_, 1);
        for (std::size_t i = 0; i < before.size(); ++i)
            ASSERT_EQ(levels->missionList[i].missionState, before[i].missionState) << i;
    }
}

TEST_F(LevelsTest, ObjectiveTextsInKilometresAndMiles) {
    using enum MissionObjective;
    namespace T = LevelTexts;
    const std::string s = T::kSecondsEnding;
    struct Case {
        const char* name;
        Level level;
        SpeedUnit unit;
        std::string expected;
    };
    // Only the distance objective depends on the unit, so the others expect the same text in km
    // and miles. Miles are shown with one decimal: 2 km is about 1.24 miles and reads 1.2, and 25
    // km is about 15.53 and reads 15.5. Whole kilometres carry no decimal, and the target of 3
    // does not appear in a distance text. An objective outside the enum gives an empty text.
    const std::vector<Case> cases = {
        {"finish, km", LevelOf(Finish_in_Time, 2, 60, -1), SpeedUnit::Kmh, T::kFinishInTimeObjective},
        {"finish, miles", LevelOf(Finish_in_Time, 2, 60, -1), SpeedUnit::Mph, T::kFinishInTimeObjective},
        {"overtakes, km", LevelOf(Y_Overtakes_in_X_Secs, 3, 100, 10), SpeedUnit::Kmh,
         std::string(T::kOvertakesLead) + "10" + T::kOvertakesMiddle + "100" + s},
        {"overtakes, miles", LevelOf(Y_Overtakes_in_X_Secs, 3, 100, 10), SpeedUnit::Mph,
         std::string(T::kOvertakesLead) + "10" + T::kOvertakesMiddle + "100" + s},
        {"combo, km", LevelOf(Y_MaxCombo_in_X_Secs, 3, 120, 18), SpeedUnit::Kmh,
         std::string(T::kComboLead) + "18" + T::kComboMiddle + "120" + s},
        {"combo, miles", LevelOf(Y_MaxCombo_in_X_Secs, 3, 120, 18), SpeedUnit::Mph,
         std::string(T::kComboLead) + "18" + T::kComboMiddle + "120" + s},
        {"distance 2 km", LevelOf(Y_Distance_in_X_Secs, 2, 60, 3), SpeedUnit::Kmh,
         std::string(T::kDistanceLead) + "2" + T::kKilometresUnit + "60" + s},
        {"distance 2.2 km", LevelOf(Y_Distance_in_X_Secs, 2.2f, 75, -1), SpeedUnit::Kmh,
         std::string(T::kDistanceLead) + "2.2" + T::kKilometresUnit + "75" + s},
        {"distance 2 km in miles", LevelOf(Y_Distance_in_X_Secs, 2, 60, 3), SpeedUnit::Mph,
         std::string(T::kDistanceLead) + "1.2" + T::kMilesUnit + "60" + s},
        {"distance 25 km in miles", LevelOf(Y_Distance_in_X_Secs, 25, 220, -1), SpeedUnit::Mph,
         std::string(T::kDistanceLead) + "15.5" + T::kMilesUnit + "220" + s},
        {"unknown objective", LevelOf(static_cast<MissionObjective>(9), 2, 60, 3), SpeedUnit::Kmh, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text function reads the unit from this global, so it has to be set before the call.
        GameSettings::speedUnit = c.unit;
        EXPECT_EQ(Levels::GetObjectiveText(c.level), c.expected);
    }
}

// The distance texts read the same in every language: a decimal comma would make "3,1 miles".
TEST_F(LevelsTest, DistanceObjectiveTextsIgnoreTheGlobalLocale) {
    const testsupport::DecimalCommaLocale locale;
    // Without such a locale the texts would show a point anyway and the test would prove nothing,
    // so it is skipped rather than passed.
    if (!locale.Installed()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    namespace T = LevelTexts;
    const std::string s = T::kSecondsEnding;
    struct Case {
        SpeedUnit unit;
        float km;
        std::string expected;
    };
    // 5 km is about 3.107 miles and reads 3.1. The 2500 km case is there for its size: 1553.4 must
    // also come without a thousands separator, which a locale may add.
    const Case cases[] = {
        {SpeedUnit::Mph, 5.0f, std::string(T::kDistanceLead) + "3.1" + T::kMilesUnit + "90" + s},
        {SpeedUnit::Mph, 2500.0f, std::string(T::kDistanceLead) + "1553.4" + T::kMilesUnit + "90" + s},
        {SpeedUnit::Kmh, 2.2f, std::string(T::kDistanceLead) + "2.2" + T::kKilometresUnit + "90" + s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        GameSettings::speedUnit = c.unit;
        EXPECT_EQ(Levels::GetDistanceObjectiveText(90, c.km), c.expected);
    }
}

TEST_F(LevelsTest, NavigationAroundTheSelectedLevel) {
    Levels* levels = Levels::GetInstance();
    const Level* first = &levels->missionList.front();
    struct Case {
        int selected;
        int next;
        bool last;
        bool fifth;
    };
    // With a hundred levels, 99 is the last index and its successor wraps to 0. Fifth means index
    // 4 alone, not every fifth level.
    const std::vector<Case> cases = {
        {0, 1, false, false}, {3, 4, false, false}, {4, 5, false, true},
        {5, 6, false, false}, {98, 99, false, false}, {99, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        levels->selectedMissionIndex = c.selected;
        // Compares addresses, because the methods must return references into the table. A change
        // made through a copy would be lost.
        EXPECT_EQ(&levels->GetSelectedLevel(), &levels->missionList[static_cast<std::size_t>(c.selected)]);
        EXPECT_EQ(&levels->GetNextLevel(), &levels->missionList[static_cast<std::size_t>(c.next)]);
        EXPECT_EQ(levels->IsLastLevelSelected(), c.last);
        EXPECT_EQ(levels->IsFifthLevelSelected(), c.fifth);
    }
    // The loop ended with index 99 selected, so this is the wrap from the last level back to the
    // first.
    EXPECT_EQ(&levels->GetNextLevel(), first);

    // An index outside the table is clamped with a warning instead of reading past it.
    warnings_ = 0;
    // Index 150 is held at the last level and -3 at the first. Each of the two calls logs one
    // warning, hence the count of 2.
    levels->selectedMissionIndex = 150;
    EXPECT_EQ(&levels->GetSelectedLevel(), &levels->missionList.back());
    EXPECT_EQ(&levels->GetLevel(-3), first);
    EXPECT_EQ(warnings_, 2);
}

TEST_F(LevelsTest, UnlockedAndCurrentLevels) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, MissionState>> states;  // every other level is LockedHard
        int unlocked;
        int current;
    };
    // Both indices start at 7 and 3, so "unchanged" is visible.
    const std::vector<Case> cases = {
        {"no level ready, all locked", {}, 7, 3},
        {"no level ready, some completed", {{0, Completed}, {1, CompletedWithStar}}, 7, 3},
        {"career in progress",
         {{0, Completed}, {1, CompletedWithStar}, {2, ReadyHard}, {3, LockedEasy}, {5, ReadyEasy}},
         5, 2},
        {"last level ready", {{0, Completed}, {99, ReadyNormal}}, 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Levels* levels = Levels::GetInstance();
        // A new table has level 0 ready, so all levels are locked first and a case starts from
        // nothing but its own states.
        for (Level& l : levels->missionList) l.missionState = LockedHard;
        for (const auto& [index, state] : c.states) {
            levels->missionList[static_cast<std::size_t>(index)].missionState = state;
        }
        levels->unlockedMissionIndex = 7;
        levels->currentMissionIndex = 3;
        messages_.clear();
        // The unlocked index becomes the last ready level and the current index the first ready
        // one: with levels 2 and 5 ready they are 5 and 2. Locked and completed levels do not
        // count, so without a ready level both indices keep their 7 and 3.
        levels->RefreshUnlockedLevel();
        EXPECT_EQ(levels->unlockedMissionIndex, c.unlocked);
        EXPECT_EQ(levels->currentMissionIndex, c.current);
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // logged.
        ASSERT_FALSE(messages_.empty());
        // The line is logged even when no index changed. The messages were cleared just before the
        // call, so it cannot stem from building the table.
        EXPECT_EQ(messages_.back(), std::string(LevelTexts::kCurrentLevelLogPrefix) + std::to_string(c.current));
    }
}

}  // namespace
}  // namespace game
