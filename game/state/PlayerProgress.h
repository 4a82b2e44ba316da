#pragma once
// The player's profile: currencies, experience, records, statistics, one-time hint flags, dates
// and a countdown. Other code changes the fields directly and then saves the matching group.
//
// The values below are the class defaults. Start-up runs every loader once, so a fresh
// installation starts with the loaders' defaults instead; those are written once, in SaveSystem.
#include <optional>

#include "engine/app/DateTime.h"

namespace game {

// Every field of PlayerProgress with its class default. A fresh record is the class defaults.
struct PlayerProgressValues {
    int cash = 0;
    int gold = 0;
    // Kept in the save with the counters, not used by the game.
    int spareCounter1 = 0;
    int spareCounter2 = 0;
    int playerXp = 0;
    int playerLevel = 1;
    // Best score per mode and traffic direction.
    int bestEndlessOneWay = 0;
    int bestEndlessTwoWay = 0;
    int bestTimeTrialOneWay = 0;
    int bestTimeTrialTwoWay = 0;
    // Lifetime earnings: whatever adds to cash or gold adds the same here.
    int totalCashEarned = 0;
    int totalGoldEarned = 0;
    int ridesCompleted = 0;
    int totalRideSeconds = 0;
    int revivesBought = 0;
    float totalKm = 0.0f;
    float totalOppositeLaneSeconds = 0.0f;
    float totalWheelieSeconds = 0.0f;
    float bestMaxSpeed = 0.0f;
    int crashCount = 0;
    int totalOvertakes = 0;
    // Kept in the save, not used by the game.
    int spareCounter3 = 0;
    // Doubles the cash of a ride and the replay reward of career levels.
    bool doubleEarnings = false;
    // The progress-flag group; kept in the save, not used by the game.
    bool spareFlag1 = false;
    bool spareFlag2 = false;
    bool spareFlag3 = false;
    bool spareFlag4 = false;
    bool spareFlag5 = true;
    bool spareFlag6 = false;
    bool spareFlag7 = false;
    bool spareFlag8 = false;
    bool spareFlag9 = false;
    bool spareFlag10 = false;
    bool spareFlag11 = false;
    bool spareFlag12 = false;
    // A three-hour countdown, in seconds; it runs only while GameSettings::rideCountdownEnabled.
    float countdownSeconds = 10800.0f;
    // One-time hint flags, in the order of their save group.
    bool promptCSeen = false;
    bool promptBSeen = false;
    bool promptDSeen = false;
    bool promptASeen = false;
    bool unusedHintFlag = false;  // neither saved nor used
    bool spareHintFlag = false;
    bool rideHintASeen = false;
    bool rideHintBSeen = false;
    bool rideHintCSeen = false;
    bool highSpeedHintSeen = false;
    bool rideHintDSeen = false;
    bool careerSpeedHintSeen = false;
    // The ride counter group; the spare values are kept in the save, not used by the game.
    int spareRideCounter = 0;
    bool spareRideFlag = true;
    int rideStartCount = 0;
    int spareRideCounter2 = 0;

    // Adds earnings to the balance and the same amount to the lifetime earnings, both held at
    // the int limit rather than wrapping around.
    void EarnCash(int amount);
    void EarnGold(int amount);

    bool operator==(const PlayerProgressValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes
// PlayerProgress::cash, a reset or a copy of the whole goes through `values`.
struct PlayerProgress {
    static inline PlayerProgressValues values{};

    static inline auto& cash = values.cash;
    static inline auto& gold = values.gold;
    static inline auto& spareCounter1 = values.spareCounter1;
    static inline auto& spareCounter2 = values.spareCounter2;
    static inline auto& playerXp = values.playerXp;
    static inline auto& playerLevel = values.playerLevel;
    static inline auto& bestEndlessOneWay = values.bestEndlessOneWay;
    static inline auto& bestEndlessTwoWay = values.bestEndlessTwoWay;
    static inline auto& bestTimeTrialOneWay = values.bestTimeTrialOneWay;
    static inline auto& bestTimeTrialTwoWay = values.bestTimeTrialTwoWay;
    static inline auto& totalCashEarned = values.totalCashEarned;
    static inline auto& totalGoldEarned = values.totalGoldEarned;
    static inline auto& ridesCompleted = values.ridesCompleted;
    static inline auto& totalRideSeconds = values.totalRideSeconds;
    static inline auto& revivesBought = values.revivesBought;
    static inline auto& totalKm = values.totalKm;
    static inline auto& totalOppositeLaneSeconds = values.totalOppositeLaneSeconds;
    static inline auto& totalWheelieSeconds = values.totalWheelieSeconds;
    static inline auto& bestMaxSpeed = values.bestMaxSpeed;
    static inline auto& crashCount = values.crashCount;
    static inline auto& totalOvertakes = values.totalOvertakes;
    static inline auto& spareCounter3 = values.spareCounter3;
    static inline auto& doubleEarnings = values.doubleEarnings;
    static inline auto& spareFlag1 = values.spareFlag1;
    static inline auto& spareFlag2 = values.spareFlag2;
    static inline auto& spareFlag3 = values.spareFlag3;
    static inline auto& spareFlag4 = values.spareFlag4;
    static inline auto& spareFlag5 = values.spareFlag5;
    static inline auto& spareFlag6 = values.spareFlag6;
    static inline auto& spareFlag7 = values.spareFlag7;
    static inline auto& spareFlag8 = values.spareFlag8;
    static inline auto& spareFlag9 = values.spareFlag9;
    static inline auto& spareFlag10 = values.spareFlag10;
    static inline auto& spareFlag11 = values.spareFlag11;
    static inline auto& spareFlag12 = values.spareFlag12;
    static inline auto& countdownSeconds = values.countdownSeconds;
    static inline auto& promptCSeen = values.promptCSeen;
    static inline auto& promptBSeen = values.promptBSeen;
    static inline auto& promptDSeen = values.promptDSeen;
    static inline auto& promptASeen = values.promptASeen;
    static inline auto& unusedHintFlag = values.unusedHintFlag;
    static inline auto& spareHintFlag = values.spareHintFlag;
    static inline auto& rideHintASeen = values.rideHintASeen;
    static inline auto& rideHintBSeen = values.rideHintBSeen;
    static inline auto& rideHintCSeen = values.rideHintCSeen;
    static inline auto& highSpeedHintSeen = values.highSpeedHintSeen;
    static inline auto& rideHintDSeen = values.rideHintDSeen;
    static inline auto& careerSpeedHintSeen = values.careerSpeedHintSeen;
    static inline auto& spareRideCounter = values.spareRideCounter;
    static inline auto& spareRideFlag = values.spareRideFlag;
    static inline auto& rideStartCount = values.rideStartCount;
    static inline auto& spareRideCounter2 = values.spareRideCounter2;

    // Local time at which this run started (see TakeDatesOfThisRun); the counter loader stores it
    // at each launch until the first ride is completed. Never loaded.
    static engine::DateTime& firstRunDate();
    // Local time at which this run started, the same as firstRunDate; saved with the ride counter
    // at every ride start. Never loaded.
    static engine::DateTime& runStartDate();

    // Earnings of the profile (see PlayerProgressValues::EarnCash).
    static void EarnCash(int amount) { values.EarnCash(amount); }
    static void EarnGold(int amount) { values.EarnGold(amount); }

    // Takes the dates of this run from the wall clock, unless they were taken already. Start-up
    // calls it when it first fills the profile, so both dates are the launch time for every
    // player (a returning player's first ride included). Without start-up the first use of a
    // date takes them.
    static void TakeDatesOfThisRun();

    // Puts every field back to its class default; the dates are taken from the clock again at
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
