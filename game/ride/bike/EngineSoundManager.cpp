/*
 * Keeps the selected bike's index from Awake and sets the volume of that one source; an index
 * outside the list changes nothing.
 */
#include "game/ride/bike/EngineSoundManager.h"

#include "game/state/RideSettings.h"

namespace game {

void EngineSoundManager::Awake() {
    Instance = this;
    bikeIndex = RideSettings::selectedBikeIndex;
}

void EngineSoundManager::SetEngineVolume(float volume) {
    if (bikeIndex < 0 || bikeIndex >= static_cast<int>(engineSound.size())) return;
    if (engine::AudioSource* source = engineSound[static_cast<std::size_t>(bikeIndex)].Get()) source->SetVolume(volume);
}

}  // namespace game
