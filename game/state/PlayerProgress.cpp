/*
 * Adds earnings to the profile and supplies the dates of the run, which are read from the clock
 * once and then kept.
 */
#include "game/state/PlayerProgress.h"

#include "engine/app/Clock.h"
#include "game/state/Utility.h"

namespace game {

void PlayerProgress::TakeDatesOfThisRun() {
    if (datesOfThisRun) return;
    const engine::DateTime now = engine::Clock::Now();
    // One clock reading fills both, so they start out exactly equal.
    datesOfThisRun = Dates{now, now};
}

PlayerProgress::Dates& PlayerProgress::DatesOfThisRun() {
    TakeDatesOfThisRun();
    return *datesOfThisRun;
}

void PlayerProgressValues::EarnCash(int amount) {
    cash = Utility::SaturatingAdd(cash, amount);
    // Each sum saturates on its own, so a lifetime total at its limit does not hold back the
    // balance.
    totalCashEarned = Utility::SaturatingAdd(totalCashEarned, amount);
}

void PlayerProgressValues::EarnGold(int amount) {
    gold = Utility::SaturatingAdd(gold, amount);
    totalGoldEarned = Utility::SaturatingAdd(totalGoldEarned, amount);
}

engine::DateTime& PlayerProgress::firstRunDate() { return DatesOfThisRun().firstRunDate; }

engine::DateTime& PlayerProgress::runStartDate() { return DatesOfThisRun().runStartDate; }

void PlayerProgress::ResetToClassDefaults() {
    values = {};
    // This destroys the stored dates, so references obtained earlier must not be used afterwards.
    datesOfThisRun.reset();
}

}  // namespace game
