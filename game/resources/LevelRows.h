#pragma once
// The career's built-in levels: one row per level, in career order (row i is level i + 1).
#include <array>

#include "game/resources/GameTypes.h"

namespace game {

inline constexpr int kCareerLevelCount = 100;

// One level's values, in the order of the Level constructor's arguments.
struct LevelRow {
    MissionObjective objective;
    float km;
    int checkpoints;
    int checkpointSeconds;
    int durationSeconds;
    // Overtakes or combo to reach; -1 where the level has none.
    int target;
    Location location;
    TrafficDirection direction;
    TimeOfDay timeOfDay;
    int gold;
    int cash;
    int goldTimeSeconds;
    float difficulty;
    bool weather;
    int minTraffic;
    int maxTraffic;

    bool operator==(const LevelRow&) const = default;
};

// The 100 rows of the career.
const std::array<LevelRow, kCareerLevelCount>& CareerLevelRows();

}  // namespace game
