/*
 * Passes the chosen quality on to the engine as a numbered level.
 */
#include "game/state/GameSettings.h"

#include "engine/render/QualitySettings.h"

namespace game {

void GameSettings::ApplyQualityLevel() {
    switch (qualityLevel) {
        // Leaves weatherEffects as it is, so returning to High from a lower level does not bring
        // the weather back.
        case QualityLevel::High:
            engine::QualitySettings::SetQualityLevel(3);
            break;
        case QualityLevel::Medium:
            engine::QualitySettings::SetQualityLevel(2);
            weatherEffects = false;
            break;
        case QualityLevel::Low:
            engine::QualitySettings::SetQualityLevel(1);
            weatherEffects = false;
            break;
    }
}

}  // namespace game
