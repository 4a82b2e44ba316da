#pragma once
// How the ride's particle effects look: the rain (streaks, road splashes and drops on the lens),
// the snow, the scrape sparks and the speed lines. One row per effect object.
//
// Emitters throw particles along their object's +z. Rain and speed lines are drawn stretched
// along their velocity; the rain's start speed, the splashes' rate and life, and the speed lines'
// rate are set during the ride from the bike's speed, the other values stay as given here.
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

// What each particle is drawn with: a soft round dot, or a thin line sharp along its length.
enum class EffectSprite { Dot, Streak };

struct EffectParticleRow {
    const char* name;
    // Place under its parent (the rain object for the splashes, the camera for the lens drops).
    engine::Vector3 localPosition;
    engine::Vector3 localAngles;
    engine::ParticleShape shape;
    engine::Vector3 boxSize;
    float shapeRadius;
    float coneAngle;
    float lifetimeMin, lifetimeMax;
    float speedMin, speedMax;
    float sizeMin, sizeMax;
    engine::Color startColor;
    // Alpha at the end of each particle's life (the colour fades to it).
    float endAlpha;
    float gravityModifier;
    engine::ParticleSpace space;
    int maxParticles;
    float rateOverTime;
    engine::ParticleRenderMode renderMode;
    float lengthScale;
    float velocityScale;
    EffectSprite sprite;
    // Plays from its first frame; else only when the ride starts it (the sparks, while scraping).
    bool playOnAwake;
};

class EffectParticles {
public:
    static const EffectParticleRow& Rain();
    static const EffectParticleRow& RainDrops();
    static const EffectParticleRow& RainLensDrops();
    static const EffectParticleRow& Snow();
    static const EffectParticleRow& ScrapeSparks();
    static const EffectParticleRow& SpeedLines();
    static const EffectParticleRow& WindStreaks();
    static std::span<const EffectParticleRow> All();
};

}  // namespace game
