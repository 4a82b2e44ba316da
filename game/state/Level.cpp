/*
 * Builds a level from its settings, rates its difficulty and works out the cash it pays. The
 * rating is fixed at construction, either as given or computed from the objective, distance, time
 * and target. The cash depends on the mission state at the moment of asking, so the same level
 * pays less once it is completed.
 */
#include "game/state/Level.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/resources/LevelTexts.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// The fallback rating of a level whose time divisor is zero: no built-in level has one, but a
// division by zero would give an infinite rating that grades and sorts as nonsense.
float ZeroDivisorRating(float floorValue) {
    engine::Log::Warning(std::string(LevelTexts::kZeroDivisorWarning) + Utility::FormatFloat(floorValue));
    return floorValue;
}

// Rating of a ride over a distance in a time: the average speed it needs, scaled.
float DistanceRating(float meters, std::int64_t seconds) {
    if (seconds == 0) return ZeroDivisorRating(0.0f);
    // 5000 m in 60 s gives 100 after the first division, then 16 * 1.5 + 40 = 64. There is no
    // floor here: 2000 m in the same time gives -26.
    return (meters * 1.2f / static_cast<float>(seconds) - 84.0f) * 1.5f + 40.0f;
}

}  // namespace

Level::Level(MissionObjective _mType, float _tDistanceInKm, int _cpCount, int _cpTimeIncrement, int _duration,
             int _targetCount, Location _location, TrafficDirection _difficultyMode, TimeOfDay _timeOfDay,
             int _goldReward, int _cashReward, int _timeForGold, float _missionDifficulty, bool weatherEffect,
             int mintraffic, int maxtraffic)
    : missionType(_mType),
      missionState(MissionState::LockedHard),
      highestScore(0),
      totalDistanceInMeters(_tDistanceInKm * 1000.0f),
      totalDistanceInKm(_tDistanceInKm),
      cpCount(_cpCount),
      cpTimeIncrement(_cpTimeIncrement),
      duration(_duration),
      targetCount(_targetCount),
      goldReward(_goldReward),
      cashReward(_cashReward),
      timeForGold(_timeForGold),
      location(_location),
      difficultyMode(_difficultyMode),
      timeOfDay(_timeOfDay),
      missionDifficulty(_missionDifficulty),
      needWeather(weatherEffect),
      minTraffic(mintraffic),
      maxTraffic(maxtraffic) {
    // A negative argument asks for a computed rating, while 0 and above is kept as given. This has
    // to wait for the constructor body, because the computation reads the members initialised
    // above.
    if (_missionDifficulty < 0.0f) missionDifficulty = ComputeDifficulty();
}

float Level::ComputeDifficulty() const {
    // Sums and differences in 64 bits so that no field value can overflow them.
    const std::int64_t seconds = duration;
    const float target = static_cast<float>(targetCount);
    float difficulty = 0.0f;
    switch (missionType) {
        case MissionObjective::Finish_in_Time:
            // The time allowed includes what the checkpoints add: a duration of 60 with 4
            // checkpoints of 10 counts as 100 seconds. The cast comes before the multiplication so
            // that the product is 64-bit as well.
            difficulty = DistanceRating(totalDistanceInMeters,
                                        seconds + static_cast<std::int64_t>(cpTimeIncrement) * cpCount);
            break;
        case MissionObjective::Y_Overtakes_in_X_Secs: {
            constexpr float kFloor = 20.0f;
            const std::int64_t divisor = seconds - 5;
            // A target of 30 in 35 seconds gives 30 / 30 * 700 - 330 = 370. A target of 10 in the
            // same time would come out negative and is raised to the floor of 20.
            difficulty = divisor == 0 ? ZeroDivisorRating(kFloor)
                                      : std::max(target / static_cast<float>(divisor) * 700.0f - 330.0f, kFloor);
            break;
        }
        case MissionObjective::Y_MaxCombo_in_X_Secs: {
            const std::int64_t divisor = seconds - 8;
            // A target of 10 in 48 seconds gives 2000 / 40 = 50. The zero test comes first because
            // a duration of exactly 8 leaves nothing to divide by.
            difficulty = divisor == 0 ? ZeroDivisorRating(0.0f) : target * 200.0f / static_cast<float>(divisor);
            break;
        }
        case MissionObjective::Y_Distance_in_X_Secs:
            difficulty = DistanceRating(totalDistanceInMeters, seconds);
            break;
    }
    // Applied after the floor and the fallback ratings, so the lowest two-way overtaking rating is
    // 24 rather than 20.
    if (difficultyMode == TrafficDirection::TwoWay) difficulty *= 1.2f;
    return difficulty;
}

bool Level::IsLocked() const {
    // A new level starts in LockedHard, so it counts as locked until its state is changed.
    return missionState == MissionState::LockedEasy || missionState == MissionState::LockedNormal ||
           missionState == MissionState::LockedHard;
}

bool Level::IsReady() const {
    return missionState == MissionState::ReadyEasy || missionState == MissionState::ReadyNormal ||
           missionState == MissionState::ReadyHard;
}

bool Level::IsCompleted() const {
    return missionState == MissionState::Completed || missionState == MissionState::CompletedWithStar;
}

// Uses the player's current doubling setting; the overload below takes the choice from its caller.
int Level::GetCashReward() const { return GetCashReward(PlayerProgress::doubleEarnings); }

int Level::GetCashReward(bool doubleEarnings) const {
    std::int64_t reward = cashReward;
    // A repeat pays a twentieth of the reward, at least 50 and at most 1000: 900 pays 50, 12000
    // pays 600 and 30000 pays 1000. Doubling comes after the cap, so a repeat can pay up to 2000.
    if (IsCompleted()) reward = cashReward < 1000 ? 50 : std::min(cashReward / 20, 1000);
    if (doubleEarnings) reward *= 2;
    // Only a hand-made reward near the int limit could overflow when doubled.
    return Utility::ClampToInt(reward);
}

}  // namespace game
