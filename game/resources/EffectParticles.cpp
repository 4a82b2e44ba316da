#include "game/resources/EffectParticles.h"

#include "game/resources/EffectsTexts.h"

namespace game {

namespace {

using engine::Color;
using engine::ParticleRenderMode;
using engine::ParticleShape;
using engine::ParticleSpace;
using engine::Vector3;
using Sprite = EffectSprite;

constexpr int kRain = 0, kRainDrops = 1, kRainLensDrops = 2, kSnow = 3, kScrapeSparks = 4, kSpeedLines = 5,
              kWindStreaks = 6;

// name, local position, local angles, shape, box, radius, cone angle, life, speed, size,
// colour, end alpha, gravity, space, cap, rate, drawing, length scale, velocity scale, sprite,
// plays from its first frame
const EffectParticleRow kRows[] = {
    // Streaks falling through a block of air over the road around and ahead of the bike (born at
    // every height, so the cap never turns them into falling sheets); the faster the bike, the
    // harder they fly at it (their start speed turns negative with speed).
    {EffectsTexts::kRainName, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, ParticleShape::Box, {18.0f, 6.0f, 90.0f}, 0.0f,
     0.0f, 0.5f, 1.0f, 0.0f, 0.0f, 0.06f, 0.08f, Color{0.82f, 0.86f, 0.95f, 0.6f}, 0.35f, 1.6f, ParticleSpace::World,
     1000, 5000.0f, ParticleRenderMode::Stretched, 1.0f, 0.06f, Sprite::Streak, true},
    // Splashes on the road near the bike: short hops up.
    {EffectsTexts::kRainDropsName, {0.0f, -5.95f, -32.0f}, {-90.0f, 0.0f, 0.0f}, ParticleShape::Box,
     {16.0f, 24.0f, 0.05f}, 0.0f, 0.0f, 0.3f, 0.3f, 0.8f, 1.6f, 0.05f, 0.08f, Color{0.85f, 0.9f, 1.0f, 0.5f}, 0.0f,
     0.5f, ParticleSpace::World, 300, 1500.0f, ParticleRenderMode::Billboard, 1.0f, 0.0f, Sprite::Dot, true},
    // Drops on the camera's lens: big soft spots that slowly slide down and fade.
    {EffectsTexts::kRainLensDropsName, {0.0f, 0.0f, 0.6f}, {0.0f, 0.0f, 0.0f}, ParticleShape::Box,
     {0.9f, 0.5f, 0.0f}, 0.0f, 0.0f, 1.5f, 3.0f, 0.0f, 0.0f, 0.03f, 0.07f, Color{0.9f, 0.95f, 1.0f, 0.35f}, 0.0f,
     0.004f, ParticleSpace::Local, 40, 10.0f, ParticleRenderMode::Billboard, 1.0f, 0.0f, Sprite::Dot, true},
    // Flakes drifting down through the air over the road ahead of the bike, born at every height.
    // They travel with the bike (its own space), drifting back at it, or a fast bike would leave
    // them behind before they came down into view.
    {EffectsTexts::kSnowName, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, ParticleShape::Box, {30.0f, 8.0f, 90.0f}, 0.0f,
     0.0f, 4.5f, 5.5f, -5.0f, -2.0f, 0.15f, 0.25f, Color{1.0f, 1.0f, 1.0f, 0.9f}, 0.4f, 0.08f, ParticleSpace::Local,
     1200, 200.0f, ParticleRenderMode::Billboard, 1.0f, 0.0f, Sprite::Dot, true},
    // Hot sparks off the barrier, falling and cooling from yellow to red.
    {EffectsTexts::kScrapeSparksName, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, ParticleShape::Cone, {1.0f, 1.0f, 1.0f},
     0.05f, 25.0f, 0.2f, 0.45f, 4.0f, 9.0f, 0.03f, 0.05f, Color{1.0f, 0.85f, 0.35f, 1.0f}, 0.0f, 1.0f,
     ParticleSpace::World, 200, 120.0f, ParticleRenderMode::Stretched, 1.0f, 0.04f, Sprite::Streak, false},
    // Thin lines rushing back past the rider from far ahead (the object faces back down the road).
    {EffectsTexts::kSpeedLinesName, {0.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 0.0f}, ParticleShape::Box, {14.0f, 6.0f, 1.0f},
     0.0f, 0.0f, 1.1f, 1.4f, 45.0f, 60.0f, 0.015f, 0.02f, Color{1.0f, 1.0f, 1.0f, 0.35f}, 0.0f, 0.0f,
     ParticleSpace::World, 120, 0.0f, ParticleRenderMode::Stretched, 4.0f, 0.05f, Sprite::Streak, true},
    // Faint gusts flicking past one edge of the view, close to the camera (the object sits beside
    // the view, a few metres ahead, and faces back at the camera); the wind mirrors it.
    {EffectsTexts::kWindStreaksName, {3.4f, 0.4f, 7.0f}, {0.0f, 180.0f, 0.0f}, ParticleShape::Box,
     {1.6f, 3.6f, 1.0f}, 0.0f, 0.0f, 0.3f, 0.45f, 22.0f, 30.0f, 0.008f, 0.012f, Color{1.0f, 1.0f, 1.0f, 0.22f}, 0.0f,
     0.0f, ParticleSpace::Local, 40, 45.0f, ParticleRenderMode::Stretched, 3.0f, 0.025f, Sprite::Streak, true},
};

}  // namespace

const EffectParticleRow& EffectParticles::Rain() { return kRows[kRain]; }
const EffectParticleRow& EffectParticles::RainDrops() { return kRows[kRainDrops]; }
const EffectParticleRow& EffectParticles::RainLensDrops() { return kRows[kRainLensDrops]; }
const EffectParticleRow& EffectParticles::Snow() { return kRows[kSnow]; }
const EffectParticleRow& EffectParticles::ScrapeSparks() { return kRows[kScrapeSparks]; }
const EffectParticleRow& EffectParticles::SpeedLines() { return kRows[kSpeedLines]; }
const EffectParticleRow& EffectParticles::WindStreaks() { return kRows[kWindStreaks]; }
std::span<const EffectParticleRow> EffectParticles::All() { return kRows; }

}  // namespace game
