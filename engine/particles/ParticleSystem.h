#pragma once
// A particle system: emits particles at a rate and in bursts from a shape, moves them by their
// velocity and gravity, colours and sizes them over their life, and drops them when their life
// is over. Used for rain, snow, speed lines and sparks.
//
// Simulated once a frame (after Update and the timed sequences, with the frame's game time) on
// every enabled system of an active object, with or without a window: counts are the same in a
// headless run. What is drawn each frame is copied into ParticleDrawList for the renderer.
//
// Playing: Play starts emitting (from time 0 unless it already emits); Stop ends the emission at
// once (isPlaying is false from then on) and lets the particles alive live out their time, or
// clears them too. A system that does not loop stops emitting after `duration` and stops playing
// when its last particle dies. Switched on with playOnAwake it plays from its next frame;
// switched off it stops and clears.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture;

// A value picked uniformly between two ends each time it is used (a constant when they agree).
struct ParticleRange {
    float min = 0.0f, max = 0.0f;
    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the duration
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // between cycles
};

enum class ParticleSpace { Local, World };
enum class ParticleShape { Point, Sphere, Cone, Box };
// Billboard: a square facing the camera. Stretched: drawn along its velocity, as long as
// size × lengthScale + speed × velocityScale (rain, speed lines, sparks).
enum class ParticleRenderMode { Billboard, Stretched };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    Color startColor = Color::White();
    Color color = Color::White();
};

class ParticleSystem : public Component {
public:
    ParticleSystem();
    // Copies the settings; the copy has no particles and does not play until told (or awoken).
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() override;

    // Main.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};
    Color startColor = Color::White();
    // Share of the physics world's gravity that pulls on the particles.
    float gravityModifier = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;

    // Emission: particles per second and bursts, while emitting.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape, in the object's space: particles leave along +z (Cone: from a disc of shapeRadius,
    // spread by up to coneAngle degrees; Box: from inside boxSize; Sphere: from inside
    // shapeRadius, outwards; Point: from the centre along +z).
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float coneAngle = 25.0f;
    Vector3 boxSize = Vector3::One();

    // Over the particle's life (0 at birth, 1 at death), piecewise linear; they multiply the start
    // colour and size. Empty: unchanged.
    struct ColorKey {
        float time;
        Color color;
    };
    struct SizeKey {
        float time;
        float size;
    };
    std::vector<ColorKey> colorOverLifetime;
    std::vector<SizeKey> sizeOverLifetime;

    // Drawing.
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    std::shared_ptr<const Texture> texture;  // null: a soft round dot
    bool additive = false;                   // light-adding (sparks, glows) instead of alpha-blended

    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emits at once, playing or not (up to the cap).
    void Emit(int count);
    // Advances by dt seconds (the particle module calls this once a frame).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn(int count);
    void EmitBetween(double from, double to);
    float Pick(const ParticleRange& r);

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double rateCarry_ = 0.0;
    bool awakePending_ = false;
};

}  // namespace engine
