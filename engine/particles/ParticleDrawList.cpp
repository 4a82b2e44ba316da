/*
 * Gathers particles as world-space copies and turns them into sprites for the renderer. Add
 * appends one batch per call and Clear empties the list, so a frame's batches pile up until it is
 * called. FillSpriteBatch only reads the list and can run more than once on the same contents.
 */
#include "engine/particles/ParticleDrawList.h"

#include "engine/render/WorldSpriteBatch.h"

#include "engine/core/Object.h"

namespace engine {

ParticleDrawList& ParticleDrawList::Current() {
    static ParticleDrawList list;
    return list;
}

// Reads the system's object and transform as they are at the call; later moves don't change the
// batch. A system without particles still adds an empty batch.
void ParticleDrawList::Add(const ParticleSystem& system) {
    ParticleBatch batch;
    batch.mode = system.renderMode;
    batch.lengthScale = system.lengthScale;
    batch.velocityScale = system.velocityScale;
    batch.layer = system.gameObject()->layer();
    batch.texture = system.texture;
    batch.additive = system.additive;
    batch.particles.reserve(system.particles().size());
    // Particles simulated in local space go through the transform, positions as points and
    // velocities as directions; others are in world space already. Size and rotation are copied
    // unchanged in both cases.
    const bool local = system.simulationSpace == ParticleSpace::Local;
    const Transform& t = system.transform();
    for (const Particle& p : system.particles()) {
        DrawnParticle d;
        d.position = local ? t.TransformPoint(p.position) : p.position;
        d.velocity = local ? t.TransformDirection(p.velocity) : p.velocity;
        d.size = p.size;
        d.rotation = p.rotation;
        d.color = p.color;
        batch.particles.push_back(d);
    }
    batches_.push_back(std::move(batch));
}

std::size_t ParticleDrawList::particleCount() const {
    std::size_t n = 0;
    for (const ParticleBatch& b : batches_) n += b.particles.size();
    return n;
}

}  // namespace engine

namespace engine {

void ParticleDrawList::FillSpriteBatch(WorldSpriteBatch& sprites) const {
    // One buffer serves all batches to save allocations, so the pointer given to sprites.Add is
    // good only until the next batch refills it.
    std::vector<WorldSprite> out;
    for (const ParticleBatch& b : batches_) {
        out.clear();
        out.reserve(b.particles.size());
        for (const DrawnParticle& p : b.particles) {
            WorldSprite s;
            s.position = p.position;
            s.size = {p.size, p.size};
            s.rotation = p.rotation;
            s.color = p.color;
            if (b.mode == ParticleRenderMode::Stretched) {
                const float speed = p.velocity.Magnitude();
                // The length is size times lengthScale plus speed times velocityScale: size 0.5,
                // scale 2, speed 4 and velocity scale 0.1 give 1.0 + 0.4 = 1.4 along the direction
                // of travel. Billboards keep the sprite's default stretch.
                s.stretch = p.velocity.Normalized() * (p.size * b.lengthScale + speed * b.velocityScale);
            }
            out.push_back(s);
        }
        sprites.Add(b.texture, b.additive ? SpriteBlend::Additive : SpriteBlend::Alpha, b.layer, out.data(), out.size());
    }
}

}  // namespace engine
