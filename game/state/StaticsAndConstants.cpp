/*
 * Keeps small integer settings in PlayerPrefs, with a choice for the current run placed in front
 * of two of them. The control option and the view mode are looked up in the static runChoice first
 * and in storage only when that holds kNone; the other loads go straight to their stored entry.
 */
#include "game/state/StaticsAndConstants.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StateTexts.h"

namespace game {

using engine::PlayerPrefs;

StaticsAndConstants::RunChoice StaticsAndConstants::runChoice;

int StaticsAndConstants::LoadRateUsCounter() {
    return PlayerPrefs::GetInt(StateTexts::kRateUsCounterKey, 0);
}

void StaticsAndConstants::SaveRateUsCounter(int value) {
    PlayerPrefs::SetInt(StateTexts::kRateUsCounterKey, value);
}

int StaticsAndConstants::LoadViewMode() {
    if (runChoice.viewMode != kNone) return runChoice.viewMode;
    return PlayerPrefs::GetInt(StateTexts::kViewModeKey, kViewThirdPerson);
}

void StaticsAndConstants::SaveViewMode(int value) {
    // Clearing the run's choice belongs to the save: left set, it would hide the value just
    // written from LoadViewMode. The run's control option is untouched and stays in force.
    runChoice.viewMode = kNone;
    PlayerPrefs::SetInt(StateTexts::kViewModeKey, value);
}

int StaticsAndConstants::LoadControlOption() {
    if (runChoice.controlOption != kNone) return runChoice.controlOption;
    return PlayerPrefs::GetInt(StateTexts::kControlOptionKey, 0);
}

void StaticsAndConstants::SaveControlOption(int value) {
    runChoice.controlOption = kNone;
    PlayerPrefs::SetInt(StateTexts::kControlOptionKey, value);
}

int StaticsAndConstants::LoadEffectsMuted() {
    return PlayerPrefs::GetInt(StateTexts::kEffectsMutedKey, 0);
}

void StaticsAndConstants::SaveEffectsMuted(int value) {
    PlayerPrefs::SetInt(StateTexts::kEffectsMutedKey, value);
}

int StaticsAndConstants::LoadMusicMuted() {
    return PlayerPrefs::GetInt(StateTexts::kMusicMutedKey, 0);
}

void StaticsAndConstants::SaveMusicMuted(int value) {
    PlayerPrefs::SetInt(StateTexts::kMusicMutedKey, value);
}

void StaticsAndConstants::UseControlOptionForThisRun(int option, int viewMode) {
    // Passing kNone (-1) for either argument leaves that setting to its stored entry.
    runChoice = {option, viewMode};
}

void StaticsAndConstants::ResetToClassDefaults() { runChoice = {}; }

}  // namespace game
