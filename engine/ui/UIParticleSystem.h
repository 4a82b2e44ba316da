#pragma once
// Particles drawn inside a canvas, in the canvas's order like any graphic (the cash and gold
// that fly when a reward is paid). A burst of sprites leaves the centre of the rectangle when
// the object is enabled (or Play is called), with a speed and direction spread, gravity, spin,
// and size and colour that change over each particle's life; optionally a steady emission
// while playing. Units are the canvas's; it never catches pointers.
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RuntimeOnly.h"
#include "engine/ui/Sprite.h"

namespace engine {

class UIParticleSystem : public Graphic {
public:
    UIParticleSystem() { raycastTarget = false; }

    std::shared_ptr<Sprite> sprite;
    bool playOnEnable = true;
    int burstCount = 24;
    // Particles per second while playing, besides the burst.
    float emissionRate = 0.0f;
    // How long a play lasts (emission stops after it; the particles live on).
    float duration = 1.0f;
    bool loop = false;
    float lifetimeMin = 0.8f, lifetimeMax = 1.3f;
    float speedMin = 250.0f, speedMax = 600.0f;
    // Mean direction in degrees (90 = up) and the spread around it.
    float direction = 90.0f;
    float spread = 360.0f;
    Vector2 gravity{0.0f, -900.0f};
    float sizeMin = 28.0f, sizeMax = 44.0f;
    float endSizeFactor = 0.6f;
    float spinMin = -360.0f, spinMax = 360.0f;  // degrees per second
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool useUnscaledTime = false;

    void Play();
    void Stop();  // emission stops; living particles go on
    void Clear();
    bool isPlaying() const { return playing_.value; }
    bool isAlive() const { return playing_.value || !particles_.value.empty(); }

    void Draw(MeshWriter& out) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };
    void Emit(int count);
    void Simulate(float dt);
    RuntimeOnly<std::vector<Particle>> particles_;
    RuntimeOnly<bool> playing_;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
};

}  // namespace engine
