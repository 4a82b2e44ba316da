#pragma once
// Drives one pooled traffic vehicle: moves along z, keeps its distance to the vehicle ahead,
// changes lanes when told to or when the bike hoots behind it, blinks its turn signals, switches
// its lights in tunnels, flashes and hoots at a bike in its path when oncoming, reports a close
// overtake to the ride rules, and parks itself when it falls behind or runs too far ahead.
// Works in: Awake (creation values), Start (lights, flares, horn), OnEnable, Update, FixedUpdate.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/resources/GameTypes.h"
#include "game/resources/RideTypes.h"
#include "game/state/RideSettings.h"

namespace game {

class BikeController;

class AutoPilot : public engine::Component {
public:
    AutoPilot() = default;
    // Its parts are the vehicle's own children; every vehicle is built by its template.
    AutoPilot(const AutoPilot&) = delete;

    // --- per template (scene values) ---
    // Objects with a lens flare.
    engine::Ref<engine::Object> leftSignal;
    engine::Ref<engine::Object> rightSignal;
    engine::Ref<engine::Object> leftStopLight;
    engine::Ref<engine::Object> rightStopLight;
    engine::Ref<engine::Object> leftHeadLight;
    engine::Ref<engine::Object> rightHeadLight;
    float wheelRadiusForHighGfx = 1.0f;
    std::vector<engine::Ref<engine::Transform>> wheelsForHighGfx;
    VehicleKind hornType = VehicleKind::Car;
    float halfWidth = 1.5f;
    // Half the vehicle's length.
    float frontLength = 5.0f;
    engine::Ref<engine::Object> shadow;
    // The headlight glare.
    engine::Ref<engine::Object> light;
    float raycastDistance = 10.0f;
    engine::Ref<engine::AudioSource> hornSound;
    float heightAboveGround = 0.0f;
    float hornSoundVolume = 1.0f;
    // Seconds between headlight flashes.
    float blinkInterval = 0.1f;

    // --- driving state ---
    // World units per second.
    float curSpeed = 16.0f;
    float cruiseSpeed = 0.0f;
    // Position in the spawner's pool.
    int trafficIndex = 0;
    bool isActive = false;
    // Oncoming: drives towards -z, turned 180 degrees.
    bool isOnOppositeLane = false;
    // Touched by the bike.
    bool hasBeenHit = false;
    bool canChangeLane = false;
    int laneId = 0;
    // The lane being moved into; -1 when none.
    int occupyingLaneId = -1;
    TrafficCarState driveState = TrafficCarState::GoingForward;
    float targetLaneX = 0.0f;
    float laneChangeSpeed = 0.8f;
    // A lane change may start while the vehicle is between bike z + start and bike z + end.
    float laneChangeWindowStart = 20.0f;
    float laneChangeWindowEnd = 120.0f;
    float brakeRate = 150.0f * RideSettings::trafficSpeedFactor;
    // Ramp factor 0..1, its rate, and the full acceleration.
    float accelRamp = 0.0f;
    float accelRampRate = 10.0f;
    float acceleration = 16.0f;
    float despawnBehind = 50.0f;
    float despawnAhead = 450.0f;

    // --- the bike ---
    engine::Ref<BikeController> bike;
    float bikeHalfWidth = 0.0f;
    // This run's overtake was reported.
    bool overtakeCounted = false;

    // --- turn signals ---
    bool leftSignalOn = false;
    bool rightSignalOn = false;
    bool signalPhase = false;
    float signalTimer = 0.0f;
    // Drawn 0.25..0.45 at every spawn.
    float signalInterval = 0.3f;

    // --- lights ---
    bool inTunnel = false;
    bool hasLightGlare = false;
    std::shared_ptr<engine::Material> lightMaterial;
    engine::Color lightColor = engine::Color::White();
    bool isFlashingHeadlights = false;
    bool headlightsOn = false;
    float flashTimer = 0.0f;

    // --- shadow and wheels (taken on creation) ---
    float shadowOffsetX = 0.0f;
    float shadowOffsetY = 0.0f;
    float shadowScaleX = 0.0f;
    float wheelSpinFactor = 0.0f;

    // Activates the vehicle for a new run and counts it in the spawner's active vehicles.
    void ResetForSpawn(int lane, bool oncoming, engine::Vector3 position, bool laneChanger);
    // Parks the vehicle; with decrement the spawner's active count drops by one.
    void Deactivate(bool decrement);
    void SetBike(BikeController* bike);
    float GetLocalZ() const;
    float GetLocalX() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ScanAheadForBike();
    void ToggleHeadlights();
    void PlayHorn();
    void BeginLaneChange(int lane, float laneX);

    // Once per frame: along z, and sideways while changing lanes.
    void Drive(float dt);
    void MoveSideways(float dt);
    // Once per physics step.
    void BlinkSignals(float dt);
    void CheckOvertake(float rel, const BikeController& rider);
    void FollowVehicleAhead(float dt, float v);
    void TryLaneChange(float v, float bikeZ);
    // The lanes this vehicle's direction drives in, and whether keeping left mirrors them.
    const std::vector<float>& OwnLanes() const;
    static bool LanesMirrored();
    void ShowDrivingLights(bool on);
    void PlaceShadow();
    // Whether a ray from origin along dir within length meets the player's bike.
    bool RayMeetsPlayer(const engine::Vector3& origin, const engine::Vector3& dir, float length) const;
    void StopHorn();
    static bool EffectsMuted();
};

}  // namespace game
