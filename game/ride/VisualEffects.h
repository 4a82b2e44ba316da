#pragma once
// The effects that travel with the bike: rain with a lens effect or snow, speed lines, the
// sparks while the bike scrapes a barrier, and the thunder of rainy rides.
//
// One instance, reached through GetInstance.
// Works in: Start (effects created and placed), FixedUpdate.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/ride/RideEngineTypes.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeController;

class VisualEffects : public CreateSingleton<VisualEffects> {
public:
    // --- templates ---
    engine::Ref<engine::Object> rainPrefab;
    engine::Ref<engine::Object> cameraRainLensPrefab;
    engine::Ref<engine::Object> snowPrefab;

    // --- rain: the lens object's first child, the rain object's first child, the rain object ---
    engine::Ref<engine::ParticleSystem> lensParticles;
    engine::Ref<engine::ParticleSystem> dropParticles;
    engine::Ref<engine::ParticleSystem> rainParticles;
    engine::Ref<engine::Object> rainObject;
    engine::Ref<engine::Object> lensObject;
    engine::Vector3 rainOffset{0.0f, 6.0f, 40.0f};

    // --- snow ---
    engine::Ref<engine::Object> snowObject;
    engine::Vector3 snowOffset{0.0f, 8.0f, 50.0f};
    engine::Ref<engine::ParticleSystem> snowParticles;

    // --- scrape sparks ---
    engine::Ref<engine::Object> scrapeEffect;
    engine::Ref<engine::ParticleSystem> scrapeParticles;
    // Under the bike, found by its name.
    engine::Ref<engine::Transform> scrapeMount;
    bool sparksOnRight = true;

    // --- speed lines ---
    engine::Ref<engine::Object> speedEffect;
    engine::Ref<engine::ParticleSystem> speedParticles;
    engine::Vector3 speedLineForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 speedLineUp{0.0f, 1.0f, 0.0f};

    // --- the bike, found by its tag ---
    engine::Ref<BikeController> bike;
    engine::Ref<engine::Transform> bikeTransform;

    // --- look and weather state ---
    bool isNightLook = false;
    bool wasInTunnel = false;
    float thunderTimer = 0.0f;
    // Seconds.
    float thunderDelay = 10.0f;

    void ThunderAfterDelay();

private:
    engine::Routine ThunderRoutine();
};

}  // namespace game
