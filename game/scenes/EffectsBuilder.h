#pragma once
// Builds the ride's effects from the effect table: the three weather templates (rain with its
// splashes, the lens drops, snow), waiting switched off until the ride copies one, the scrape
// sparks and the speed lines, and the VisualEffects component that runs them; and the wind that
// the ride flow shows at speed.
namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace game {

class VisualEffects;
struct EffectParticleRow;

class EffectsBuilder {
public:
    // The effects under `owner`, with VisualEffects on it.
    static VisualEffects* Build(engine::Object& owner);
    // The wind under the camera: gusts past both edges of the view, switched off until the
    // ride shows it.
    static engine::Object* BuildWind(engine::Transform& camera);
    // One particle effect object of the table under `parent` (or at the root).
    static engine::Object* MakeParticles(const EffectParticleRow& row, engine::Transform* parent);
};

}  // namespace game
