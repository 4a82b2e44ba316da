#pragma once
// The particles to draw this frame, in world space, one batch per system: filled by the particle
// module in the Render phase (after LateUpdate, so cameras and what they follow have moved) and
// read by the desktop renderer. Copies only: nothing here points into the scene.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

class Texture;
class WorldSpriteBatch;

struct DrawnParticle {
    Vector3 position;  // world
    Vector3 velocity;  // world, for stretched drawing
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    Color color = Color::White();
};

struct ParticleBatch {
    ParticleRenderMode mode = ParticleRenderMode::Billboard;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    int layer = 0;  // the system's object's layer, for the cameras' culling
    bool additive = false;
    std::shared_ptr<const Texture> texture;
    std::vector<DrawnParticle> particles;
};

class ParticleDrawList {
public:
    static ParticleDrawList& Current();

    void Clear() { batches_.clear(); }
    // A batch with the drawing settings of this system, filled from its particles.
    void Add(const ParticleSystem& system);
    const std::vector<ParticleBatch>& batches() const { return batches_; }
    std::size_t particleCount() const;
    // Hands every batch to the renderer's world sprites: billboards face the camera, stretched
    // particles lie along their velocity.
    void FillSpriteBatch(WorldSpriteBatch& sprites) const;

private:
    std::vector<ParticleBatch> batches_;
};

}  // namespace engine
