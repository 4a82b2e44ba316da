#include "game/state/PlayerProgress.h"

#include "engine/app/Clock.h"
#include "game/state/Utility.h"

namespace game {

void PlayerProgress::TakeDatesOfThisRun() {
    if (datesOfThisRun) return;
    const engine::DateTime now = engine::Clock::Now();
    datesOfThisRun = Dates{now, now};
}

PlayerProgress::Dates& PlayerProgress::DatesOfThisRun() {
    TakeDatesOfThisRun();
    return *datesOfThisRun;
}

void PlayerProgress::EarnCash(int amount) {
    cash = Utility::SaturatingAdd(cash, amount);
    totalCashEarned = Utility::SaturatingAdd(totalCashEarned, amount);
}

void PlayerProgress::EarnGold(int amount) {
    gold = Utility::SaturatingAdd(gold, amount);
    totalGoldEarned = Utility::SaturatingAdd(totalGoldEarned, amount);
}

engine::DateTime& PlayerProgress::firstRunDate() { return DatesOfThisRun().firstRunDate; }

engine::DateTime& PlayerProgress::runStartDate() { return DatesOfThisRun().runStartDate; }

void PlayerProgress::ResetToClassDefaults() {
    cash = 0;
    gold = 0;
    spareCounter1 = 0;
    spareCounter2 = 0;
    playerXp = 0;
    playerLevel = 1;
    bestEndlessOneWay = 0;
    bestEndlessTwoWay = 0;
    bestTimeTrialOneWay = 0;
    bestTimeTrialTwoWay = 0;
    totalCashEarned = 0;
    totalGoldEarned = 0;
    ridesCompleted = 0;
    totalRideSeconds = 0;
    revivesBought = 0;
    totalKm = 0.0f;
    totalOppositeLaneSeconds = 0.0f;
    totalWheelieSeconds = 0.0f;
    bestMaxSpeed = 0.0f;
    crashCount = 0;
    totalOvertakes = 0;
    spareCounter3 = 0;
    doubleEarnings = false;
    spareFlag1 = false;
    spareFlag2 = false;
    spareFlag3 = false;
    spareFlag4 = false;
    spareFlag5 = true;
    spareFlag6 = false;
    spareFlag7 = false;
    spareFlag8 = false;
    spareFlag9 = false;
    spareFlag10 = false;
    spareFlag11 = false;
    spareFlag12 = false;
    countdownSeconds = 10800.0f;
    promptCSeen = false;
    promptBSeen = false;
    promptDSeen = false;
    promptASeen = false;
    unusedHintFlag = false;
    spareHintFlag = false;
    rideHintASeen = false;
    rideHintBSeen = false;
    rideHintCSeen = false;
    highSpeedHintSeen = false;
    rideHintDSeen = false;
    careerSpeedHintSeen = false;
    spareRideCounter = 0;
    spareRideFlag = true;
    rideStartCount = 0;
    spareRideCounter2 = 0;
    datesOfThisRun.reset();
}

}  // namespace game
