#pragma once
// The player's profile: currencies, experience, records, statistics, one-time hint flags, dates
// and a countdown. Other code changes the fields directly and then saves the matching group.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include <optional>

#include "engine/app/DateTime.h"

namespace game {

struct PlayerProgress {
    static inline int cash = 0;
    static inline int gold = 0;
    // Kept in the save with the counters, not used by the game.
    static inline int spareCounter1 = 0;
    static inline int spareCounter2 = 0;
    static inline int playerXp = 0;
    static inline int playerLevel = 1;
    // Best score per mode and traffic direction.
    static inline int bestEndlessOneWay = 0;
    static inline int bestEndlessTwoWay = 0;
    static inline int bestTimeTrialOneWay = 0;
    static inline int bestTimeTrialTwoWay = 0;
    // Lifetime earnings: whatever adds to cash or gold adds the same here.
    static inline int totalCashEarned = 0;
    static inline int totalGoldEarned = 0;
    static inline int ridesCompleted = 0;
    static inline int totalRideSeconds = 0;
    static inline int revivesBought = 0;
    static inline float totalKm = 0.0f;
    static inline float totalOppositeLaneSeconds = 0.0f;
    static inline float totalWheelieSeconds = 0.0f;
    static inline float bestMaxSpeed = 0.0f;
    static inline int crashCount = 0;
    static inline int totalOvertakes = 0;
    // Kept in the save, not used by the game.
    static inline int spareCounter3 = 0;
    // Doubles the cash of a ride and the replay reward of career levels.
    static inline bool doubleEarnings = false;
    // The progress-flag group; kept in the save, not used by the game.
    static inline bool spareFlag1 = false;
    static inline bool spareFlag2 = false;
    static inline bool spareFlag3 = false;
    static inline bool spareFlag4 = false;
    static inline bool spareFlag5 = true;
    static inline bool spareFlag6 = false;
    static inline bool spareFlag7 = false;
    static inline bool spareFlag8 = false;
    static inline bool spareFlag9 = false;
    static inline bool spareFlag10 = false;
    static inline bool spareFlag11 = false;
    static inline bool spareFlag12 = false;
    // Local time at which this run started (see TakeDatesOfThisRun); the counter loader stores it
    // at each launch until the first ride is completed. Never loaded.
    static engine::DateTime& firstRunDate();
    // A three-hour countdown, in seconds; it runs only while GameSettings::rideCountdownEnabled.
    static inline float countdownSeconds = 10800.0f;
    // One-time hint flags, in the order of their save group.
    static inline bool promptCSeen = false;
    static inline bool promptBSeen = false;
    static inline bool promptDSeen = false;
    static inline bool promptASeen = false;
    static inline bool unusedHintFlag = false;  // neither saved nor used
    static inline bool spareHintFlag = false;
    static inline bool rideHintASeen = false;
    static inline bool rideHintBSeen = false;
    static inline bool rideHintCSeen = false;
    static inline bool highSpeedHintSeen = false;
    static inline bool rideHintDSeen = false;
    static inline bool careerSpeedHintSeen = false;
    // The ride counter group; the spare values are kept in the save, not used by the game.
    static inline int spareRideCounter = 0;
    static inline bool spareRideFlag = true;
    // Local time at which this run started, the same as firstRunDate; saved with the ride counter
    // at every ride start. Never loaded.
    static engine::DateTime& runStartDate();
    static inline int rideStartCount = 0;
    static inline int spareRideCounter2 = 0;

    // Adds earnings to the balance and the same amount to the lifetime earnings, both held at
    // the int limit rather than wrapping around.
    static void EarnCash(int amount);
    static void EarnGold(int amount);

    // Takes the dates of this run from the wall clock, unless they were taken already. Start-up
    // calls it when it first fills the profile, so both dates are the launch time for every
    // player (a returning player's first ride included). Without start-up the first use of a
    // date takes them.
    static void TakeDatesOfThisRun();

    // Puts every field back to the value above; the dates are taken from the clock again at
    // start-up or their next use (tests).
    static void ResetToClassDefaults();

private:
    // Both dates are taken from the wall clock once per run.
    struct Dates {
        engine::DateTime firstRunDate;
        engine::DateTime runStartDate;
    };
    static inline std::optional<Dates> datesOfThisRun;
    static Dates& DatesOfThisRun();
};

}  // namespace game
