/*
 * Start records the time and, if no particle objects were listed, walks its own hierarchy for
 * them; Update waits out the duration and then stops them.
 */
#include "game/ride/effects/AnimationHelper.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

void AnimationHelper::Start() {
    startTime = engine::Time::time;
    if (all_particles.empty()) CollectOwnParticles(*gameObject());
}

void AnimationHelper::CollectOwnParticles(engine::Object& object) {
    if (object.GetComponent<engine::ParticleSystem>()) all_particles.emplace_back(&object);
    for (engine::Transform* child : object.transform().children()) CollectOwnParticles(*child->gameObject());
}

void AnimationHelper::Update() {
    if (INFINITE_LOOP || !isRunning || engine::Time::time - startTime < duration) return;
    // Cleared first because Update keeps running during the destroy delay; otherwise each frame
    // would stop the systems and request destruction again.
    isRunning = false;
    for (const auto& holder : all_particles) {
        engine::Object* object = holder.Get();
        if (!object) continue;
        if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Stop();
    }
    if (DESTROY_ON_END) engine::Object::Destroy(gameObject(), kDestroyDelay);
}

}  // namespace game
