#pragma once
// One engine sound source per bike of the catalogue, with a volume operation that nothing in the
// game calls (the bike's engine-sound synthesiser makes the sound the player hears).
// Works in: Awake (sets Instance, takes the selected bike index).
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EngineSoundManager : public engine::Component {
public:
    // Set when the manager is created.
    static inline engine::Ref<EngineSoundManager> Instance;

    // One per bike of the catalogue, in catalogue order.
    std::vector<engine::Ref<engine::AudioSource>> engineSound;
    // The selected bike at creation.
    int bikeIndex = 0;

    // Sets the selected bike's source; nothing when the bike has no source.
    void SetEngineVolume(float volume);

protected:
    void Awake() override;
};

}  // namespace game
