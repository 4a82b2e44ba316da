#pragma once
// What a finished ride is worth: its earnings rows and total, the experience it gains, the record
// it may set, the career level's new state and the ending the results panel shows. A plain
// calculation: the ride's facts and the player's profile as they stood go in, the amounts and the
// profile and level state they lead to come out. Nothing is changed, shown or saved here; the
// results (GameOverManager) commit what comes out, save it and show it.
#include "game/resources/GameTypes.h"
#include "game/state/Level.h"
#include "game/state/PlayerProgress.h"

namespace game {

// What the ride rules tallied when the ride ended, and where it was ridden.
struct RideFacts {
    Mode mode = Mode::Endless;
    TrafficDirection trafficDirection = TrafficDirection::OneWay;
    TimeOfDay timeOfDay = TimeOfDay::Noon;
    float score = 0.0f;
    float distanceInMeters = 0.0f;
    float totalHighSpeedTimer = 0.0f;
    float totalOpposingLaneTimer = 0.0f;
    float totalWheelieTimer = 0.0f;
    int overtakeCount = 0;
    float maxSpeedAchieved = 0.0f;
    float gamePlayTime = 0.0f;
    float timeLeft = 0.0f;
    // Seconds the throttle stayed idle (Endless and Relax end on it at 180).
    float endlessNonThrottleTime = 0.0f;
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    bool isMissionAlreadyCompletedBefore = false;
    // Seconds since the ride scene began.
    float resultsClock = 0.0f;
    // Career: the selected level as it stood before the results, its index, and whether there is
    // no level to open after it (it is the last one, or the next one is completed already).
    Level level;
    int selectedMissionIndex = 0;
    bool noLevelToOpen = false;
};

// Cash per unit of the two tallied rows: the values set on the results (GameOverManager).
struct EarningRates {
    float cashPerKm;
    float cashPerHighSpeedSecond;
};

// The ending the results show: its title, and whether the ride goes on (next) or again (retry).
enum class ResultsEnding { NewRecord, Completed, TimeOut, Crashed };
// The level event the analytics receive for the ride (none after a new record).
enum class LevelReport { None, Complete, Fail };

class RideSettlement {
public:
    // Settles a ride. progress is the profile before the ride's earnings.
    static RideSettlement Settle(const RideFacts& ride, const EarningRates& rates,
                                 const PlayerProgressValues& progress);

    // --- the earnings ---
    int distanceCash = 0;
    int highSpeedCash = 0;
    int missionCash = 0;
    // The three rows' sum.
    int baseTotalCash = 0;
    // What is added to the cash balance: the sum with the time-of-day bonus, doubled under double
    // earnings.
    int finalEarnings = 0;
    int experienceGained = 0;

    // --- the profile after the ride: cash, gold, experience, level, totals, record ---
    PlayerProgressValues progress;
    // The ride beat the record of its mode and direction (Endless and TimeTrial only).
    bool newRecord = false;

    // --- the career level (Career only) ---
    // The level's state and best score after the ride.
    MissionState levelState = MissionState::LockedHard;
    int levelBestScore = 0;
    // The level after it becomes ready.
    bool openNextLevel = false;
    // The levels changed (or the best score rose) and are to be saved.
    bool saveLevels = false;
    // The star was earned for the first time: its gold is paid and the reward panel is due.
    bool starEarned = false;
    int goldEarned = 0;

    ResultsEnding ending = ResultsEnding::Crashed;
    LevelReport report = LevelReport::None;

    // The mission row outside Career: a bonus by the seconds since the scene began.
    static int TimeBonus(float seconds);
    // Earnings after the time-of-day bonus of Endless and TimeTrial (single-precision product).
    static int WithTimeOfDayBonus(int baseTotal, Mode mode, TimeOfDay timeOfDay);
    // Adds experience to the profile's level and experience: at most one level per call, the
    // carry held at 80 % of the next level's threshold.
    static void GainExperience(PlayerProgressValues& progress, int gained);

private:
    void SettleCareerLevel(const RideFacts& ride, bool doubleEarnings);
    void SettleRecordAndEnding(const RideFacts& ride);
};

}  // namespace game
