#pragma once
// The effects that travel with the bike: rain with a lens effect or snow, speed lines, the
// sparks while the bike scrapes a barrier, and the thunder of rainy rides.
//
// One instance, reached through GetInstance. It makes the weather objects from its templates on
// its first frame, so it is not copied.
// Works in: Start (effects created and placed), FixedUpdate.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/ride/common/RideEngineTypes.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeController;
class PathOrganizer;

class VisualEffects : public CreateSingleton<VisualEffects> {
public:
    VisualEffects() = default;
    VisualEffects(const VisualEffects&) = delete;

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

    // --- the weather's numbers ---
    // Seconds before the first thunder (whole seconds, both ends included), then between thunders.
    static constexpr int kFirstThunderMin = 4, kFirstThunderMax = 19;
    static constexpr int kNextThunderMin = 10, kNextThunderMax = 29;
    // The thunder follows its flash after this many seconds.
    static constexpr float kThunderLagMin = 0.8f, kThunderLagMax = 2.2f;
    // Emission outside a tunnel: lens drops, rain streaks, snow flakes (per second).
    static constexpr float kLensRate = 10.0f;
    static constexpr float kRainRate = 5000.0f;
    static constexpr float kSnowRate = 200.0f;
    // Drops per second and their life, from the display speed (km/h), and in a tunnel.
    static float DropRate(float displaySpeed);
    static float DropLifetime(float displaySpeed);
    static constexpr float kTunnelDropLifetime = 0.1f;
    // Start speed of the rain streaks (they fly at the bike as it goes faster).
    static float RainStartSpeed(float displaySpeed);
    // Speed lines per second.
    static float SpeedLineRate(float displaySpeed);
    // The sparks' turn on the right side (mirrored on the left), local Euler angles in degrees.
    static constexpr engine::Vector3 kSparksRightAngles{0.0f, 160.0f, 180.0f};
    static constexpr engine::Vector3 kSparksLeftAngles{0.0f, -160.0f, 180.0f};
    // Where the sparks sit on a bike that brings no scrape mount of its own: low on its right side.
    static constexpr engine::Vector3 kDefaultScrapeMount{0.45f, 0.2f, 0.1f};
    // The speed lines run this far ahead of and above the bike.
    static constexpr float kSpeedLineAhead = 50.0f;
    static constexpr float kSpeedLineAbove = 2.0f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine ThunderRoutine();
    void PlaceScrapeEffect();
    void StartWeather();
    void UpdateSpeedLines(float displaySpeed);
    void UpdateSparks();
    void UpdateTunnelChange(bool inTunnel);
    void UpdateRain(float displaySpeed, bool inTunnel);
    bool BikeInTunnel() const;
    bool SpeedLinesShown() const;

    engine::Ref<PathOrganizer> road_;
};

}  // namespace game
