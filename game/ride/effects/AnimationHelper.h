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
    AnimationHelper() = default;
    // Copies the settings; the copy's list starts empty and is filled with its own particles.
    AnimationHelper(const AnimationHelper& other)
        : Component(other), INFINITE_LOOP(other.INFINITE_LOOP), duration(other.duration),
          DESTROY_ON_END(other.DESTROY_ON_END) {}

    bool INFINITE_LOOP = true;
    // Seconds.
    float duration = 5.5f;
    bool DESTROY_ON_END = true;
    // Objects with particle systems; empty: every one at or under this object.
    std::vector<engine::Ref<engine::Object>> all_particles;
    // Seconds of game time.
    float startTime = -100.0f;
    bool isRunning = true;

    // A stopped effect's object goes this long after it stopped, so its last particles fade out.
    static constexpr float kDestroyDelay = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void CollectOwnParticles(engine::Object& object);
};

}  // namespace game
