/*
 * Runs a particle system's clock, births and ageing. Simulate drives it once a frame: it settles a
 * pending start, ages and moves the particles already there, drops the dead, emits new ones for
 * the time slice just covered, and finally recomputes size and colour. EmitBetween turns a slice
 * of the cycle into a count, and Spawn creates that many particles up to the cap. Play, Stop and
 * OnEnable mostly set flags that the next Simulate acts on. Each instance registers itself on
 * construction and leaves the list on destruction.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Shortest life a particle gets, so that its age over its life stays a number.
constexpr float kMinLifetime = 1e-4f;
// A long frame loops a short duration at most this often (the rest of the frame is skipped).
constexpr int kMaxCyclesPerFrame = 8;

template <class Key, class Value, class Get, class Blend>
Value OverLife(const std::vector<Key>& keys, float t, Get get, Blend blend) {
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        return blend(get(keys[i - 1]), get(keys[i]), span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f);
    }
    return get(keys.back());
}

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

// One draw from the shared stream seeds this system's own generator, so its later picks leave that
// stream alone.
ParticleSystem::ParticleSystem() : random_(Random::Stream("particles").NextU64()) {
    detail::RegisterParticleSystem(this);
}

// Settings are listed by hand: a new one must be added here too, or copies silently get its
// default. Run state is left out, and the generator gets a fresh seed so that the copy does not
// repeat the original's picks.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startRotation(o.startRotation),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      simulationSpace(o.simulationSpace),
      maxParticles(o.maxParticles),
      emissionEnabled(o.emissionEnabled),
      rateOverTime(o.rateOverTime),
      bursts(o.bursts),
      shape(o.shape),
      shapeRadius(o.shapeRadius),
      coneAngle(o.coneAngle),
      boxSize(o.boxSize),
      colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetime(o.sizeOverLifetime),
      renderMode(o.renderMode),
      lengthScale(o.lengthScale),
      velocityScale(o.velocityScale),
      texture(o.texture),
      additive(o.additive),
      random_(Random::Stream("particles").NextU64()) {
    detail::RegisterParticleSystem(this);
}

// The module keeps raw pointers and would otherwise simulate a destroyed system.
ParticleSystem::~ParticleSystem() { detail::UnregisterParticleSystem(this); }

// Whether to play is decided at the next simulation, so that settings made right after the
// component was added (playOnAwake among them) count.
void ParticleSystem::OnEnable() { awakePending_ = true; }

// Dropping the pending flag cancels a start that no simulation has acted on yet.
void ParticleSystem::OnDisable() {
    awakePending_ = false;
    Stop(true);
}

// A second call while emitting changes nothing. After a stop it restarts the clock, so bursts fire
// again, and particles still alive are kept.
void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0;
    rateCarry_ = 0.0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

// A constant range draws no random number, so turning it into a real range shifts the later picks.
// From 2 to 6, a draw of 0.25 gives 3.
float ParticleSystem::Pick(const ParticleRange& r) {
    if (r.min == r.max) return r.min;
    return r.min + (r.max - r.min) * random_.Value();
}

// Particles beyond the cap are dropped, not postponed.
void ParticleSystem::Spawn(int count) {
    const int cap = std::max(maxParticles, 0);
    for (int n = 0; n < count && static_cast<int>(particles_.size()) < cap; ++n) {
        Vector3 position;
        Vector3 direction = Vector3::Forward();
        switch (shape) {
            case ParticleShape::Point: break;
            case ParticleShape::Sphere: {
                position = random_.InsideUnitSphere() * shapeRadius;
                direction = position.Normalized();
                // A point at the very centre has no outward direction, so it leaves upwards.
                if (direction.SqrMagnitude() == 0.0f) direction = Vector3::Up();
                break;
            }
            case ParticleShape::Cone: {
                const float around = random_.Value() * 2.0f * Mathf::PI;
                // The square root spreads points evenly over the disc's area: a draw of 0.25 gives
                // half the radius, which encloses a quarter of the area.
                const float out = shapeRadius * std::sqrt(random_.Value());
                position = {out * std::cos(around), out * std::sin(around), 0.0f};
                // A direction within the cone, evenly over its solid angle.
                const float cosMax = std::cos(Mathf::Clamp(coneAngle, 0.0f, 90.0f) * Mathf::Deg2Rad);
                const float cosT = 1.0f - random_.Value() * (1.0f - cosMax);
                // Rounding can push the difference just below zero, which would make the root not
                // a number.
                const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
                const float spin = random_.Value() * 2.0f * Mathf::PI;
                direction = {sinT * std::cos(spin), sinT * std::sin(spin), cosT};
                break;
            }
            case ParticleShape::Box:
                position = {(random_.Value() - 0.5f) * boxSize.x, (random_.Value() - 0.5f) * boxSize.y,
                            (random_.Value() - 0.5f) * boxSize.z};
                break;
        }
        Particle p;
        p.velocity = direction * Pick(startSpeed);
        p.position = position;
        // World particles are converted once, at birth, so later moves of the object do not carry
        // them along.
        if (simulationSpace == ParticleSpace::World) {
            p.position = transform().TransformPoint(position);
            p.velocity = transform().TransformDirection(p.velocity);
        }
        const float life = Pick(startLifetime);
        p.lifetime = Finite(life) ? std::max(life, kMinLifetime) : kMinLifetime;
        p.startSize = p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.startColor = p.color = startColor;
        particles_.push_back(p);
    }
}

// Covers from up to but not including to, so a burst on the border of two slices fires once. At 30
// a second, a slice of 0.05 s adds 1.5: one particle now, 0.5 carried over.
void ParticleSystem::EmitBetween(double from, double to) {
    if (!emissionEnabled || !(to > from)) return;
    const float rate = Finite(rateOverTime) ? std::max(rateOverTime, 0.0f) : 0.0f;
    // Summed in double and floored with a hair of slack, so that 20 frames of 0.05 s at 30 a
    // second make 30, not 29 and a bit.
    rateCarry_ += static_cast<double>(rate) * (to - from);
    const double whole = std::floor(rateCarry_ + 1e-6);
    rateCarry_ = std::max(rateCarry_ - whole, 0.0);
    // Capped while still a double, because converting a value too large for int is undefined.
    int count = static_cast<int>(std::min(whole, static_cast<double>(std::max(maxParticles, 0))));
    for (const ParticleBurst& b : bursts) {
        for (int c = 0; c < std::max(b.cycles, 1); ++c) {
            // With time 1, interval 0.5 and three cycles, the burst fires at 1, 1.5 and 2 seconds.
            const double at = static_cast<double>(b.time) + static_cast<double>(c) * static_cast<double>(b.interval);
            if (at >= from && at < to) count += std::max(b.count, 0);
        }
    }
    Spawn(count);
}

void ParticleSystem::Simulate(float dt) {
    if (!Finite(dt) || dt < 0.0f) dt = 0.0f;
    if (awakePending_) {
        awakePending_ = false;
        if (playOnAwake) Play();
    }
    // Age, move, and drop what has lived its time; keep the order of the rest.
    Vector3 gravity = Physics::gravity() * (Finite(gravityModifier) ? gravityModifier : 0.0f);
    // Local particles live in the object's axes, so world gravity is turned into them and still
    // pulls the right way when the object is tilted.
    if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Done before emission, so that the dead free their room under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        const double length = Finite(duration) ? std::max(duration, 1e-3f) : 1.0;
        double from = time_;
        double to = time_ + dt;
        if (!looping) {
            EmitBetween(from, std::min(to, length));
            time_ = std::min(to, length);
            // Only emission ends here; playing_ holds until the last particle is gone.
            if (to >= length) emitting_ = false;
        } else {
            // With a duration of 1, time 0.9 and a step of 0.3, this emits for 0.9 to 1, then for
            // 0 to 0.2 below.
            for (int cycle = 0; cycle < kMaxCyclesPerFrame && to >= length; ++cycle) {
                EmitBetween(from, length);
                from = 0.0f;
                to -= length;
            }
            to = std::min(to, length);
            EmitBetween(from, to);
            time_ = to;
        }
    }
    // Starts again from the birth values each frame; multiplying the previous result would
    // compound the curves.
    for (Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        p.size = p.startSize;
        p.color = p.startColor;
        if (!sizeOverLifetime.empty()) {
            p.size *= OverLife<SizeKey, float>(
                sizeOverLifetime, life, [](const SizeKey& k) { return k.size; },
                [](float a, float b, float t) { return a + (b - a) * t; });
        }
        if (!colorOverLifetime.empty()) {
            p.color = p.color * OverLife<ColorKey, Color>(
                                    colorOverLifetime, life, [](const ColorKey& k) { return k.color; },
                                    [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
