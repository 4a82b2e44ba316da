#pragma once
// Particles: every enabled system on an active object is simulated once a frame after the
// animation (AfterRoutines); early in the Render phase ParticleDrawList is refilled from them.
#include "engine/core/Module.h"

namespace engine {
class ParticleSystem;
Module& ParticleModule();
namespace detail {
void RegisterParticleSystem(ParticleSystem* system);
void UnregisterParticleSystem(ParticleSystem* system);
}  // namespace detail
}  // namespace engine
