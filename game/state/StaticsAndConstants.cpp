#include "game/state/StaticsAndConstants.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StateTexts.h"

namespace game {

using engine::PlayerPrefs;

int StaticsAndConstants::LoadRateUsCounter() {
    return PlayerPrefs::GetInt(StateTexts::kRateUsCounterKey, 0);
}

void StaticsAndConstants::SaveRateUsCounter(int value) {
    PlayerPrefs::SetInt(StateTexts::kRateUsCounterKey, value);
}

int StaticsAndConstants::LoadViewMode() {
    if (runViewMode != kNone) return runViewMode;
    return PlayerPrefs::GetInt(StateTexts::kViewModeKey, kViewThirdPerson);
}

void StaticsAndConstants::SaveViewMode(int value) {
    runViewMode = kNone;
    PlayerPrefs::SetInt(StateTexts::kViewModeKey, value);
}

int StaticsAndConstants::LoadControlOption() {
    if (runControlOption != kNone) return runControlOption;
    return PlayerPrefs::GetInt(StateTexts::kControlOptionKey, 0);
}

void StaticsAndConstants::SaveControlOption(int value) {
    runControlOption = kNone;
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
    runControlOption = option;
    runViewMode = viewMode;
}

void StaticsAndConstants::ResetToClassDefaults() {
    runControlOption = kNone;
    runViewMode = kNone;
}

}  // namespace game
