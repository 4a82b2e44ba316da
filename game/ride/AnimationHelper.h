#pragma once
// On particle effect objects: stops the effect after its duration and, if asked, destroys it.
// Works in: Start (start time recorded), Update.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class Object; }

namespace game {

class AnimationHelper : public engine::Component {
public:
    bool INFINITE_LOOP = true;
    // Seconds.
    float duration = 5.5f;
    bool DESTROY_ON_END = true;
    // Objects with particle systems.
    std::vector<engine::Ref<engine::Object>> all_particles;
    // Seconds of game time.
    float startTime = -100.0f;
    bool isRunning = true;
};

}  // namespace game
