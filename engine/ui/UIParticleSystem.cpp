/*
 * Simulates and draws small coloured quads that fly out from the centre of a UI rectangle. Play
 * starts a run with a burst, Update advances it through Simulate, which emits, moves and removes
 * particles, and Draw turns the living ones into a single batch of triangles.
 */
#include "engine/ui/UIParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {
Random& Stream() { return Random::Stream("ui particles"); }
}  // namespace

void UIParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void UIParticleSystem::Play() {
    particles_.value.clear();
    playing_.value = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

// Ends emission only: particles already out go on moving until their lifetime is over. Clear does
// the opposite, removing them while a run continues.
void UIParticleSystem::Stop() { playing_.value = false; }

void UIParticleSystem::Clear() { particles_.value.clear(); }

void UIParticleSystem::Emit(int count) {
    const RectTransform* rt = rectTransform();
    const Vector2 centre = rt ? rt->rect().center() : Vector2{};
    Random& r = Stream();
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: 90 degrees with a spread of 40 gives angles from
        // 70 to 110.
        const float angle = (direction + r.Range(-0.5f, 0.5f) * spread) * Mathf::Deg2Rad;
        const float speed = r.Range(speedMin, speedMax);
        Particle p;
        p.position = centre;
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        p.age = 0.0f;
        // The lower bound keeps the division by lifetime in Draw away from zero.
        p.lifetime = std::max(0.01f, r.Range(lifetimeMin, lifetimeMax));
        p.size = r.Range(sizeMin, sizeMax);
        p.rotation = r.Range(0.0f, 360.0f);
        p.spin = r.Range(spinMin, spinMax);
        particles_.value.push_back(p);
    }
}

void UIParticleSystem::Simulate(float dt) {
    if (playing_.value) {
        playTime_ += dt;
        if (emissionRate > 0.0f) {
            emitCarry_ += emissionRate * dt;
            // Whole particles are emitted and the fraction is carried over, so the rate holds at
            // any frame rate. At 30 a second and steps of 0.05 the carry reaches 1.5, emitting 1,
            // then 2.0, emitting 2.
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (playTime_ >= duration) {
            if (loop) {
                playTime_ = 0.0f;
                Emit(burstCount);
            } else {
                playing_.value = false;
            }
        }
    }
    // Runs whether or not the system is playing, so particles from a direct Emit call also move
    // and expire.
    for (Particle& p : particles_.value) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_.value, [](const Particle& p) { return p.age >= p.lifetime; });
}

void UIParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void UIParticleSystem::Draw(MeshWriter& out) {
    if (particles_.value.empty()) return;
    std::shared_ptr<const Texture> texture = sprite && sprite->texture ? sprite->texture : Sprites::WhiteTexture();
    // Without a sprite both corners are the same point of the white block, so the quad shows a
    // flat colour.
    const Vector2 uvMin = sprite ? sprite->uvMin : Sprites::WhiteUV();
    const Vector2 uvMax = sprite ? sprite->uvMax : Sprites::WhiteUV();
    std::vector<UIVertex> v;
    v.reserve(particles_.value.size() * 6);
    for (const Particle& p : particles_.value) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        // Size 10 with an end factor of 0 has a half side of 5 at birth and 2.5 at half its life.
        const float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, endSizeFactor, t);
        const Color c = Color::Lerp(startColor, endColor, t) * color * tint;
        const float a = p.rotation * Mathf::Deg2Rad;
        // The second axis is the first turned by 90 degrees, so the quad stays square at any
        // rotation.
        const Vector2 ax{std::cos(a) * half, std::sin(a) * half}, ay{-ax.y, ax.x};
        const UIVertex q[4] = {{p.position - ax - ay, uvMin, c},
                               {p.position - ax + ay, {uvMin.x, uvMax.y}, c},
                               {p.position + ax + ay, uvMax, c},
                               {p.position + ax - ay, {uvMax.x, uvMin.y}, c}};
        // Two triangles share the diagonal from corner 0 to corner 2, hence the six vertices
        // reserved per particle.
        v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    out.Add(texture, v.data(), v.size());
}

}  // namespace engine
