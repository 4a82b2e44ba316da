/*
 * Works out everything a finished ride changes, without touching the caller's profile: Settle
 * copies the profile into the result and updates that copy. The cash rows come first, then their
 * total, the time-of-day bonus and the doubling, then experience and lifetime counters, and last
 * the record, ending and report. Career levels take their own path, which halves the two riding
 * rows and decides the level's new state. Fractions are cut off at each step, so the order of the
 * steps affects the amounts.
 */
#include "game/ride/results/RideSettlement.h"

#include <algorithm>
#include <cstdint>

#include "game/ride/hud/RideNumberText.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// Endless idle time at which the ride counts as timed out rather than crashed.
constexpr float kEndlessIdleLimit = 180.0f;
// Share of the score a ride gains as experience (a first career completion gains the level's).
constexpr float kScoreExperienceShare = 0.4f;

// The record of the ridden mode and direction; null where the mode keeps none.
int* RecordField(PlayerProgressValues& progress, Mode mode, TrafficDirection direction) {
    // The pointer leads into the given progress, so writing through it changes the settlement's
    // copy directly.
    const bool twoWay = direction == TrafficDirection::TwoWay;
    switch (mode) {
        case Mode::Endless: return twoWay ? &progress.bestEndlessTwoWay : &progress.bestEndlessOneWay;
        case Mode::TimeTrial: return twoWay ? &progress.bestTimeTrialTwoWay : &progress.bestTimeTrialOneWay;
        default: return nullptr;
    }
}

}  // namespace

// --- formulas ------------------------------------------------------------------------------------

int RideSettlement::TimeBonus(float seconds) {
    // Each limit belongs to the higher step: 59.9 s pays 100, 60 s pays 250, 300 s pays 500 and
    // 1200 s pays 700.
    if (seconds < 60.0f) return 100;
    if (seconds < 300.0f) return 250;
    if (seconds < 1200.0f) return 500;
    return 700;
}

int RideSettlement::WithTimeOfDayBonus(int baseTotal, Mode mode, TimeOfDay timeOfDay) {
    // Career and Relax get no bonus. In the other two modes an Evening total of 1001 becomes
    // 1151.15 and pays 1151.
    if (mode != Mode::Endless && mode != Mode::TimeTrial) return baseTotal;
    // Single precision on purpose: 1350 x 1.3 is 1754.9999 and pays 1754.
    const float base = static_cast<float>(baseTotal);
    switch (timeOfDay) {
        case TimeOfDay::Evening: return RideNumberText::TruncToInt(base * 1.15f);
        case TimeOfDay::Night: return RideNumberText::TruncToInt(base * 1.3f);
        case TimeOfDay::Noon: break;
    }
    return baseTotal;
}

// Raises the level by at most one per ride. Experience left over is capped at 80% of the next
// threshold, so one ride cannot fill the new level too. With thresholds of 1000 and then 1500, 900
// plus 2000 leaves 1900, which is cut to 1200.
void RideSettlement::GainExperience(PlayerProgressValues& progress, int gained) {
    const int level = progress.playerLevel;
    const std::int64_t xp = static_cast<std::int64_t>(progress.playerXp) + gained;
    const std::int64_t threshold = Utility::GetXpForPlayerLevel(level);
    if (xp < threshold) {
        progress.playerXp = Utility::ClampToInt(xp);
        return;
    }
    progress.playerLevel = Utility::SaturatingAdd(level, 1);
    const float nextThreshold = static_cast<float>(Utility::GetXpForPlayerLevel(progress.playerLevel));
    const std::int64_t cap = RideNumberText::TruncToInt(0.8f * nextThreshold);
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    progress.playerXp =
        Utility::ClampToInt(std::clamp<std::int64_t>(xp - threshold, 0, std::max<std::int64_t>(cap, 0)));
}

// --- the settlement ------------------------------------------------------------------------------

RideSettlement RideSettlement::Settle(const RideFacts& ride, const EarningRates& rates,
                                      const PlayerProgressValues& progress) {
    RideSettlement s;
    // Copied first, because the career step below may already add gold to it.
    s.progress = progress;
    const float km = ride.distanceInMeters * RideNumberText::kMetresToKm;

    // 3.27 km at 75 per km is 245.25 and pays 245.
    s.distanceCash = RideNumberText::TruncToInt(km * rates.cashPerKm);
    s.highSpeedCash = RideNumberText::TruncToInt(ride.totalHighSpeedTimer * rates.cashPerHighSpeedSecond);
    if (ride.mode == Mode::Career) {
        s.SettleCareerLevel(ride, progress.doubleEarnings);
    } else {
        s.missionCash = TimeBonus(ride.resultsClock);
    }

    // Summed after the career step, so it contains the halved rows and the mission reward.
    s.baseTotalCash = Utility::SaturatingAdd(Utility::SaturatingAdd(s.distanceCash, s.highSpeedCash), s.missionCash);
    s.finalEarnings = WithTimeOfDayBonus(s.baseTotalCash, ride.mode, ride.timeOfDay);
    // Doubles the amount already cut to a whole number: 1151 becomes 2302.
    if (progress.doubleEarnings) s.finalEarnings = Utility::SaturatingAdd(s.finalEarnings, s.finalEarnings);

    const bool firstCompletion =
        ride.mode == Mode::Career && ride.isMissionCompleted && !ride.isMissionAlreadyCompletedBefore;
    // Replays and unfinished missions gain by score, as the other modes do: a score of 1234 gives
    // 493.6, so 493.
    s.experienceGained = firstCompletion ? Utility::GetCareerMissionXp(ride.selectedMissionIndex)
                                         : RideNumberText::TruncToInt(ride.score * kScoreExperienceShare);
    GainExperience(s.progress, s.experienceGained);

    PlayerProgressValues& p = s.progress;
    p.EarnCash(s.finalEarnings);
    p.ridesCompleted = Utility::SaturatingAdd(p.ridesCompleted, 1);
    p.totalRideSeconds = Utility::SaturatingAdd(p.totalRideSeconds, RideNumberText::TruncToInt(ride.gamePlayTime));
    p.totalKm += km;
    p.totalOppositeLaneSeconds += ride.totalOpposingLaneTimer;
    p.totalWheelieSeconds += ride.totalWheelieTimer;
    p.totalOvertakes = Utility::SaturatingAdd(p.totalOvertakes, ride.overtakeCount);
    p.bestMaxSpeed = std::max(p.bestMaxSpeed, ride.maxSpeedAchieved);

    s.SettleRecordAndEnding(ride);
    return s;
}

void RideSettlement::SettleCareerLevel(const RideFacts& ride, bool doubleEarnings) {
    const Level& level = ride.level;
    // Starts from the level's present values, so an unfinished mission hands them back unchanged.
    levelState = level.missionState;
    levelBestScore = level.highestScore;
    // Halved before the completion test, so failed missions get half as well. Integer division
    // drops the remainder: 245 becomes 122.
    distanceCash /= 2;
    highSpeedCash /= 2;
    if (!ride.isMissionCompleted) return;
    // Before the state changes: a replay pays the replay reward.
    missionCash = level.GetCashReward(doubleEarnings);

    if (ride.isMissionCompletedWithStar) {
        // Gold is paid only when the star is new; repeating a starred level leaves its state alone
        // and earns none.
        if (levelState != MissionState::CompletedWithStar) {
            levelState = MissionState::CompletedWithStar;
            starEarned = true;
            goldEarned = level.goldReward;
            progress.EarnGold(goldEarned);
        }
    } else if (!level.IsCompleted()) {
        // Only a level not yet completed moves to Completed; a replay without the star keeps the
        // state it had.
        levelState = MissionState::Completed;
    }

    const int best = RideNumberText::TruncToInt(ride.score);
    if (ride.noLevelToOpen) {
        if (best > levelBestScore) {
            levelBestScore = best;
            saveLevels = true;
        } else {
            // With no level to open and no better score, saving is needed only if the state
            // changed, for example by a first star on a replay.
            saveLevels = levelState != level.missionState;
        }
    } else {
        openNextLevel = true;
        levelBestScore = std::max(levelBestScore, best);
        // The next level's state changes even when this score is no improvement, so the levels are
        // saved regardless.
        saveLevels = true;
    }
}

void RideSettlement::SettleRecordAndEnding(const RideFacts& ride) {
    const int best = RideNumberText::TruncToInt(ride.score);
    // Equalling the record is not enough. A new record outranks the other endings, so a time trial
    // that ran out of time still ends as NewRecord.
    if (int* record = RecordField(progress, ride.mode, ride.trafficDirection); record && *record < best) {
        *record = best;
        newRecord = true;
        ending = ResultsEnding::NewRecord;
        report = LevelReport::None;
        return;
    }
    switch (ride.mode) {
        case Mode::TimeTrial:
            ending = ride.timeLeft <= 0.0f ? ResultsEnding::TimeOut : ResultsEnding::Crashed;
            // Time trials and endless rides have no goal to miss, so even a crash is reported as
            // Complete.
            report = LevelReport::Complete;
            return;
        case Mode::Endless:
        case Mode::Relax:
            ending = ride.endlessNonThrottleTime >= kEndlessIdleLimit ? ResultsEnding::TimeOut : ResultsEnding::Crashed;
            report = LevelReport::Complete;
            return;
        case Mode::Career: break;
    }
    // Tested before the time left, so a mission completed as the clock reaches zero counts as
    // completed.
    if (ride.isMissionCompleted) {
        ending = ResultsEnding::Completed;
        report = LevelReport::Complete;
        return;
    }
    ending = ride.timeLeft <= 0.0f ? ResultsEnding::TimeOut : ResultsEnding::Crashed;
    report = LevelReport::Fail;
}

}  // namespace game
