#pragma once
// One career level: its objective with limits and target, rewards, the ride it is played in,
// its power rating, its state and its best score.
#include "game/resources/GameTypes.h"

namespace game {

class Level {
public:
    Level() = default;
    // A negative _missionDifficulty asks for the rating computed from the objective.
    Level(MissionObjective _mType, float _tDistanceInKm, int _cpCount, int _cpTimeIncrement, int _duration,
          int _targetCount, Location _location, TrafficDirection _difficultyMode, TimeOfDay _timeOfDay,
          int _goldReward, int _cashReward, int _timeForGold, float _missionDifficulty, bool weatherEffect,
          int mintraffic, int maxtraffic);

    // The power rating implied by the objective and its limits (two-way traffic counts 1.2 times).
    // A zero time divisor gives the formula's floor (20 for overtakes, else 0) and a warning.
    float ComputeDifficulty() const;

    bool IsLocked() const;
    bool IsReady() const;
    bool IsCompleted() const;

    // Cash paid for meeting the objective: the full reward the first time, a small share on a
    // replay; doubled under double earnings (PlayerProgress::doubleEarnings, or as given).
    int GetCashReward() const;
    int GetCashReward(bool doubleEarnings) const;

    MissionObjective missionType = MissionObjective::Finish_in_Time;
    MissionState missionState = MissionState::LockedHard;
    int highestScore = 0;
    float totalDistanceInMeters = 0.0f;
    float totalDistanceInKm = 0.0f;
    int cpCount = 0;
    int cpTimeIncrement = 0;
    int duration = 0;
    int targetCount = 0;
    int goldReward = 0;
    int cashReward = 0;
    int timeForGold = 0;
    Location location = Location::Highway;
    TrafficDirection difficultyMode = TrafficDirection::OneWay;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    float missionDifficulty = 0.0f;
    bool needWeather = false;
    int minTraffic = 0;
    int maxTraffic = 0;
};

}  // namespace game
