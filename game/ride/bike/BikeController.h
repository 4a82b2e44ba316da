#pragma once
// The player's bike: turns the input state into speed, gears, engine revolutions, lean, sideways
// movement and wheelies; keeps the bike between the road edges; drives its headlight, gauges and
// hand animations; feeds the engine sound; reports its lane. It moves by setting its transform
// (no driving physics): speed once per frame, lights, gauges and lane once per physics step.
// It also takes the hits from traffic, crashes, respawns after a revive, blinks while it cannot
// be touched, and fades the lights through a tunnel's shadow.
//
// Its gearbox and engine (BikeDrivetrain), lights (BikeLights) and gauges (BikeGauges) are parts
// it owns: their scene values are open to the scene's builder, their running state only to the
// bike. Of the bike's own state, what other components read is public; the rest is private.
//
// One per ride scene, placed by the ride rules; reached through GetInstance or the ride flow's
// motorMover.
// Works in: Awake (creation values), Start (stats from the catalogue), Update, FixedUpdate, and the
// trigger entry of its trigger volume.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionListener.h"
#include "engine/render/Camera.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeDrivetrain.h"
#include "game/ride/bike/BikeGauges.h"
#include "game/ride/bike/BikeLights.h"
#include "game/ride/common/RideExecutionOrder.h"
#include "game/state/CreateSingleton.h"

namespace game {

class AnimationToRagdoll;
class AutoPilot;
class FollowCamera;
class PathOrganizer;
class PlayManager;
class TransportCorporation;
class WobbleCamera;
struct BikeModelRow;

class BikeController : public CreateSingleton<BikeController>, public engine::CollisionListener {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kBikeController; }

    // --- owned parts ---
    BikeDrivetrain drivetrain;
    BikeLights lights;
    BikeGauges gauges;

    // --- wheelie camera inputs (read by the follow camera) ---
    // At the rear wheel's contact point.
    engine::Ref<engine::Transform> wheeliePos;
    float wheelieCamHeightCoeff = 0.0f;
    float wheelieCamStrafeCoeff = 0.0f;

    // --- motion (world units per second; km/h = curSpeed x speedFactor) ---
    // Sideways movement of this frame.
    float curStrafe = 0.0f;
    // A new bike rides at the floor speed, 20 km/h.
    float curSpeed = 8.0f;
    float maxSpeed = 40.0f;
    int laneId = 0;
    bool isOnOppositeLane = false;
    float halfWidth = 2.0f;
    float frontLength = 17.0f;

    // --- riding state that others read ---
    bool isHorning = false;
    // Also set by the revive offer for a ride that timed out.
    bool isCrashed = false;
    WheelieState wheelieState = WheelieState::Charging;
    bool isWheelingRight = false;
    // Degrees of pitch.
    float curWheelieValue = 0.0f;
    // 0..1.
    float curWheelieCharge = 0.0f;
    bool isScrapingLeft = false;
    bool isScrapingRight = false;

    // --- tuning (scene values) ---
    float motorRotationDamping = 10.0f;
    float revLimiterVolumeCoeff = 0.7f;
    float maxEngineVolume = 1.0f;
    float finishedEngineVolume = 0.0f;
    float engineVolumeRate = 2.5f;
    float bendValue = 3.0f;
    float thirdPersonStrafeSpeed = 0.5f;
    float rotationSpeed = 10.0f;

    // --- what the bike moves and tells (scene values) ---
    bool rotateHandleAroundZ = false;
    engine::Ref<engine::Transform> handleWheelTrans;
    engine::Ref<engine::Transform> frontWheel;
    engine::Ref<engine::Transform> rearWheel;
    engine::Ref<engine::Animator> leftHandAnimator;
    engine::Ref<engine::Animator> rightHandAnimator;
    engine::Ref<AnimationToRagdoll> ragdoll;
    engine::Ref<engine::EngineSound> engineSoundComponent;
    // On the bike.
    engine::Ref<FollowCamera> followCamera;
    // Objects shown only in the first- or third-person view.
    std::vector<engine::Ref<engine::Object>> firstPersonRenders;
    std::vector<engine::Ref<engine::Object>> thirdPersonRenders;

    // --- accessors ---
    // World z: the distance ridden.
    float GetPositionZ() const;
    float GetPositionX() const;
    engine::Vector3 GetPosition() const;
    // km/h.
    float GetDisplaySpeed() const;
    float GetWheelRpm() const;
    int GetDisplayGear() const;
    // The input state's tilt.
    float GetSteerInput() const;
    static float RpmToRadPerSec(float rpm);

    // The riding stats from the catalogue (world units per second; handling is a lean gain).
    float minSpeed() const { return minSpeed_; }
    float maxAcceleration() const { return maxAcceleration_; }
    float handling() const { return handling_; }
    float braking() const { return braking_; }
    // Degrees, positive to the right.
    float leanAngle() const { return leanAngle_; }
    // Off after a barrier touch until the bike is back inside the road's clear window.
    bool clearOfBarrier() const { return clearOfBarrier_; }
    // Set by a traffic hit for half a second: the bike cannot lean into what it hit.
    bool steeringBlocked() const { return steeringBlocked_; }
    HitSide lastHitSide() const { return lastHitSide_; }
    // How far inside each road bound the bike's centre stops.
    float edgeMargin() const { return edgeMargin_; }
    // The engine's volume when it is not pulsing at the limiter or fading.
    float engineVolumeTarget() const { return engineVolumeTarget_; }
    // The volume the engine's voice is given.
    float engineVolume() const { return engineVolume_; }

    // --- riding commands ---
    void StartWheelie();
    void StopWheelie();
    void StartHorn();
    void StopHorn();
    // Returns the new state of the long beam.
    bool ToggleHighBeam();
    void GearUp();
    void GearDown();
    void ShiftToGear(int index);
    void ApplyIndicatorColors();
    void UpdateRagdollVisibility();
    // Puts the bike at a world position; it rides on from there.
    void PlaceAt(const engine::Vector3& position);

    // --- collisions, crash and respawn ---
    void HitTrafficVehicle(AutoPilot& vehicle, float speedLoss);
    void Crash();
    void Respawn(bool keepRidingState);
    void StartRespawnBlink();
    void StartRagdoll(engine::Transform& attach);
    void ResetRagdoll();
    // What the trigger volume does when it meets a traffic vehicle (ignored after the finish and
    // during the respawn blink).
    void OnTrafficTouched(AutoPilot& vehicle);

    // Sets what the bike model gives (gearbox, size, gauges, lean, wheelie camera inputs). The
    // scene's builder calls it on the bike template before the bike wakes up.
    void ApplyModel(const BikeModelRow& model);

    // The bike's trigger volume met something: traffic is handled by OnTrafficTouched.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The riding state a new bike starts with and a respawn without a kept state returns to:
    // first gear, the engine idling, the floor speed.
    void ResetRidingState();

    // --- steps of the frame ---
    // The finished ride; true when nothing else runs this frame.
    bool UpdateFinishedRide(float dt);
    void UpdateBarrierClearance();
    // The road edges; true when the bike crashed at one.
    bool UpdateRoadEdges();
    void TouchRoadEdge(float edgeX, bool rightEdge);
    void UpdateScrapeSound();
    void UpdateLean(float dt);
    void MoveSideways(float dt);
    void ReadRideKeys();
    void UpdateWheelie(float dt);
    void UpdateBodyPose(float dt);
    void UpdateEngineVolume(float dt);
    void UpdateBrakeWobble(float dt);
    void UpdateCameraButton();

    // --- steps of the physics step ---
    void UpdateHands();
    void UpdateTunnelShadow();
    void UpdateLane();

    // --- drivetrain ---
    void RefuseUnusableGearTable();
    void TakeStatsFromCatalogue();
    void UpdateSpeed();
    void UpdateAutoGear();
    void UpdateEngineRpm();

    engine::Routine GearShiftLockRoutine();
    engine::Routine WheeliePopRoutine();
    engine::Routine RespawnBlinkRoutine();
    // The tunnel shadow's light fade: toward 0 (darken) or 1 (brighten).
    engine::Routine TunnelShadowFadeRoutine(float target);
    void ApplyTunnelLevel(float level);
    void FinishTunnelFade(bool dark);

    // --- the scene around the bike (BikePlatform.cpp) ---
    void MakeHandParameterIds();
    void FireClutch();
    void SetThrottleHand(bool open);
    void FireBrakeHand();
    void FeedEngineSound();
    void ShowSpeedFill(float fill);
    void SetHeadAudioVolume(float volume, bool stop);
    void SetRagdollActive(bool active);
    void RememberRagdollPose();

    // --- collisions ---
    // Shows or hides the renders of one view.
    static void SetRendersActive(const std::vector<engine::Ref<engine::Object>>& renders, bool active);
    const std::vector<engine::Ref<engine::Object>>& CurrentViewRenders() const;

    // --- riding stats (from the catalogue at start) ---
    float minSpeed_ = 8.0f;
    float maxAcceleration_ = 40.0f;
    float handling_ = 100.0f;
    float braking_ = 40.0f;

    // --- riding state ---
    float leanAngle_ = 0.0f;
    float steerFactor_ = 0.0f;
    float engineVolumeTarget_ = 1.0f;
    float engineVolume_ = 0.0f;
    float revLimiterTimer_ = 0.0f;
    // Loud or quiet half of the limiter's pulse.
    bool revLimiterPhase_ = true;
    // Degrees.
    float handleRotateAmount_ = 0.0f;
    float brakeWobble_ = 0.0f;
    bool clearOfBarrier_ = true;
    bool steeringBlocked_ = false;
    HitSide lastHitSide_ = HitSide::Back;
    float steeringBlockTimer_ = 0.0f;
    float edgeMargin_ = 0.0f;
    // The local position each frame starts from.
    engine::Vector3 pinnedLocalPosition_;
    float lastWheelieValue_ = 0.0f;
    float wheelieFallTime_ = 0.0f;
    bool inTunnelShadow_ = false;
    bool inTunnel_ = false;
    // Animator parameter ids, made from the parameter names on creation.
    int clutchTriggerId_ = 0;
    int throttleFlagId_ = 0;
    int brakeTriggerId_ = 0;
    bool lastGasState_ = false;
    bool lastBrakeState_ = false;
    // The rider's pose on the bike, stored at start and restored after a crash.
    engine::Vector3 ragdollLocalPosition_;
    engine::Vector3 ragdollLocalEuler_;

    // What the bike finds or starts while it rides. A copy of the bike (an instantiated template)
    // starts without any of it and finds its own.
    struct Runtime {
        // The saved view, read at start and whenever the view changes.
        bool thirdPersonView = true;
        engine::RoutineHandle wheeliePopRoutine;
        engine::RoutineHandle blinkRoutine;
        engine::Quaternion handleStartRotation = engine::Quaternion::Identity();
        // On the main camera.
        engine::Ref<WobbleCamera> wobbleCamera;
        // Found once on the first frame: the ride's road, traffic and rules (never created here).
        engine::Ref<PathOrganizer> pathOrganizer;
        engine::Ref<TransportCorporation> traffic;
        engine::Ref<PlayManager> playManager;
        // The main camera, whose far clip the tunnel fades set.
        engine::Ref<engine::Camera> mainCamera;

        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) { return *this = Runtime(); }
        Runtime& operator=(Runtime&&) = default;
    };
    Runtime run_;
};

}  // namespace game
