/*
 * Builds the career table from the level rows, lays the saved states over it and answers which
 * level is selected, next or current. Awake makes one instance permanent and fills the table;
 * until then lookups fall back to a placeholder. Grading compares the selected bike's power with
 * each level's rating and changes only the Easy, Normal or Hard part of its state, so readiness
 * and the indices derived from it are unaffected. The text methods turn an objective into a
 * sentence for display.
 */
#include "game/state/Levels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/resources/LevelRows.h"
#include "game/resources/LevelTexts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/Utility.h"

namespace game {

namespace {

Level MakeLevel(const LevelRow& r) {
    return Level(r.objective, r.km, r.checkpoints, r.checkpointSeconds, r.durationSeconds, r.target, r.location,
                 r.direction, r.timeOfDay, r.gold, r.cash, r.goldTimeSeconds, r.difficulty, r.weather, r.minTraffic,
                 r.maxTraffic);
}

}  // namespace

void Levels::Awake() {
    // The cached instance may already be this object, so only a different one counts as a
    // duplicate. Returning here keeps the duplicate from loading a second table.
    Levels* existing = CachedInstance();
    if (existing != nullptr && existing != this) {
        engine::Log::Warning(LevelTexts::kDuplicateTableWarning);
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    BuildTable();
}

// The indices start at 0 and do not follow the loaded states until RefreshUnlockedLevel runs.
void Levels::BuildTable() {
    unlockedMissionIndex = 0;
    selectedMissionIndex = 0;
    currentMissionIndex = 0;
    missionList.clear();
    missionList.reserve(kCareerLevelCount);
    for (const LevelRow& row : CareerLevelRows()) missionList.push_back(MakeLevel(row));
    // Loading needs the full list in place, and has to come before the first-level check, which
    // looks at the restored state.
    SaveSystem::LoadLevels(missionList);
    // The career always has a level to play; a completed first level stays completed.
    if (!missionList.empty() && missionList.front().IsLocked()) {
        missionList.front().missionState = MissionState::ReadyNormal;
    }
}

void Levels::RefreshUnlockedLevel() {
    // No break here, so the last match wins: with levels 2 and 5 ready the index ends at 4, while
    // FindCurrentLevel stops at 1.
    for (std::size_t i = 0; i < missionList.size(); ++i) {
        if (missionList[i].IsReady()) unlockedMissionIndex = static_cast<int>(i);
    }
    FindCurrentLevel();
}

void Levels::FindCurrentLevel() {
    for (std::size_t i = 0; i < missionList.size(); ++i) {
        if (missionList[i].IsReady()) {
            currentMissionIndex = static_cast<int>(i);
            break;
        }
    }
    engine::Log::Info(std::string(LevelTexts::kCurrentLevelLogPrefix) + std::to_string(currentMissionIndex));
}

Level& Levels::GetLevel(int index) {
    if (missionList.empty()) {
        // Only reachable before the table is built; hand out a throwaway level rather than crash.
        engine::Log::Error(LevelTexts::kEmptyTableError);
        static Level placeholder;
        // The placeholder is shared by all such calls, so it is cleared each time to drop whatever
        // an earlier caller wrote into it.
        placeholder = Level();
        return placeholder;
    }
    const int last = static_cast<int>(missionList.size()) - 1;
    if (index < 0 || index > last) {
        engine::Log::Warning(std::string(LevelTexts::kLevelIndexOutOfRangeWarning) + std::to_string(index));
        index = std::clamp(index, 0, last);
    }
    return missionList[static_cast<std::size_t>(index)];
}

Level& Levels::GetSelectedLevel() { return GetLevel(selectedMissionIndex); }

// With an empty table the last-level test is true as well (0 >= -1), so this asks for index 0 and
// gets the placeholder.
Level& Levels::GetNextLevel() { return GetLevel(IsLastLevelSelected() ? 0 : selectedMissionIndex + 1); }

bool Levels::IsLastLevelSelected() const {
    return selectedMissionIndex >= static_cast<int>(missionList.size()) - 1;
}

bool Levels::IsFifthLevelSelected() const { return selectedMissionIndex == 4; }

int Levels::GradeThreshold(float x) {
    // Ratings far outside any real level (or not a number) are pinned so the cast stays defined.
    constexpr float kLimit = 1.0e9f;
    // NaN is tested first because std::clamp would hand it through unchanged.
    const float bounded = std::isnan(x) ? 0.0f : std::clamp(x, -kLimit, kLimit);
    const int t = static_cast<int>(bounded);
    // For example 241.5 truncates to 241, leaves remainder 1 and becomes 245; 240.9 truncates to
    // 240 and stays there.
    const int r = t % 5;
    return r == 0 ? t : t - r + 5;
}

void Levels::GradeLevel(float power, Level& level) {
    if (level.IsCompleted()) return;
    const float d = level.missionDifficulty;
    // The margin is 5% of the rating but at least 5, which decides for ratings below 100. Rating
    // 230 gives 11.5: Easy starts at 241.5, graded to 245, and Normal at 207, graded to 210, so
    // power 220 is Normal.
    const float m = std::max(d * 0.05f, 5.0f);
    const int upper = GradeThreshold(d + m);
    const int lower = GradeThreshold(d - 2.0f * m);
    const bool easy = power >= static_cast<float>(upper);
    const bool normal = power >= static_cast<float>(lower);
    if (level.IsReady()) {
        level.missionState =
            easy ? MissionState::ReadyEasy : normal ? MissionState::ReadyNormal : MissionState::ReadyHard;
    } else if (level.IsLocked()) {
        level.missionState =
            easy ? MissionState::LockedEasy : normal ? MissionState::LockedNormal : MissionState::LockedHard;
    }
}

void Levels::GradeAllLevels() {
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(RideSettings::selectedBikeIndex);
    if (bike == nullptr) {
        engine::Log::Warning(LevelTexts::kNoBikeToGradeWarning);
        return;
    }
    // Read once before the loop, so the whole table is graded against the same power.
    const float power = BikeValues::ShownStat(bike->powerBase, bike->powerUpgradeCur);
    for (Level& level : missionList) GradeLevel(power, level);
}

std::string Levels::GetObjectiveText(const Level& level) {
    switch (level.missionType) {
        case MissionObjective::Finish_in_Time:
            return LevelTexts::kFinishInTimeObjective;
        case MissionObjective::Y_Overtakes_in_X_Secs:
            return LevelTexts::kOvertakesLead + std::to_string(level.targetCount) + LevelTexts::kOvertakesMiddle +
                   std::to_string(level.duration) + LevelTexts::kSecondsEnding;
        case MissionObjective::Y_MaxCombo_in_X_Secs:
            return LevelTexts::kComboLead + std::to_string(level.targetCount) + LevelTexts::kComboMiddle +
                   std::to_string(level.duration) + LevelTexts::kSecondsEnding;
        case MissionObjective::Y_Distance_in_X_Secs:
            return GetDistanceObjectiveText(level.duration, level.totalDistanceInKm);
    }
    // Reached only by a value outside the four objectives, which yields an empty text.
    return {};
}

// The distance comes in kilometres whatever the setting; miles are worked out for the text alone.
std::string Levels::GetDistanceObjectiveText(int seconds, float km) {
    std::string text = LevelTexts::kDistanceLead;
    if (GameSettings::speedUnit == SpeedUnit::Mph) {
        text += Utility::FormatSecondsNumber(Utility::DistanceToMiles(km)) + LevelTexts::kMilesUnit;
    } else {
        text += Utility::FormatFloat(km) + LevelTexts::kKilometresUnit;
    }
    return text + std::to_string(seconds) + LevelTexts::kSecondsEnding;
}

}  // namespace game
