#include "engine/particles/ParticleDrawList.h"

#include "engine/core/Object.h"

namespace engine {

ParticleDrawList& ParticleDrawList::Current() {
    static ParticleDrawList list;
    return list;
}

void ParticleDrawList::Add(const ParticleSystem& system) {
    ParticleBatch batch;
    batch.mode = system.renderMode;
    batch.lengthScale = system.lengthScale;
    batch.velocityScale = system.velocityScale;
    batch.layer = system.gameObject()->layer();
    batch.texture = system.texture;
    batch.particles.reserve(system.particles().size());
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
