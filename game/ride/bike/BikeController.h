#pragma once
// The player's bike: turns the input state into speed, gears, engine revolutions, lean, sideways
// movement and wheelies; keeps the bike between the road edges; drives its headlight, gauges and
// hand animations; feeds the engine sound; reports its lane. It moves by setting its transform
// (no driving physics): speed once per frame, lights, gauges and lane once per physics step.
// It also takes the hits from traffic, crashes, respawns after a revive, blinks while it cannot
// be touched, and fades the lights through a tunnel's shadow.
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
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "game/resources/RideTypes.h"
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

    // --- headlight ---
    bool hasSpotlight = true;
    engine::Ref<engine::Object> spotLight;
    engine::Ref<engine::Object> tailLight;
    engine::Ref<engine::Light> spotLightComponent;
    float longInLightIntensity = 0.8f;
    float shortInDarkIntensity = 4.2f;
    float longInDarkIntensity = 4.5f;
    float shortInTunnelIntensity = 1.5f;
    float longInTunnelIntensity = 1.7f;
    HeadlightMode headlightMode = HeadlightMode::Closed;
    HeadlightMode appliedHeadlightMode = HeadlightMode::Closed;

    // --- wheelie camera inputs (read by the follow camera) ---
    // At the rear wheel's contact point.
    engine::Ref<engine::Transform> wheeliePos;
    float wheelieCamHeightCoeff = 0.0f;
    float wheelieCamStrafeCoeff = 0.0f;

    // --- gauges on the bike model ---
    bool hasAnalogSpeedIndicator = false;
    engine::Ref<engine::Transform> analogSpeedIndicator;
    float maxAnalogSpeedIndicatorValue = 0.0f;
    float analogSpeedIndicatorAngleAtZero = 0.0f;
    float analogSpeedIndicatorAngleAtMax = 0.0f;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    engine::Ref<engine::Transform> analogRpmIndicator;
    float maxAnalogRpmIndicatorValue = 0.0f;
    float analogRpmIndicatorAngleAtZero = 0.0f;
    float analogRpmIndicatorAngleAtMax = 0.0f;
    bool hasDigitalSpeedIndicator = false;
    engine::Ref<engine::TextMesh> digitalSpeedIndicatorText;
    bool hasDigitalRpmIndicator = false;
    engine::Ref<engine::TextMesh> digitalRpmIndicatorText;
    bool hasDigitalGearIndicator = false;
    engine::Ref<engine::TextMesh> digitalGearIndicatorText;
    engine::Color digitalIndicatorColorDay = engine::Color::Black();
    engine::Color digitalIndicatorColorNight = engine::Color::Black();

    // --- motion (world units per second; km/h = curSpeed x speedFactor) ---
    // Sideways movement of this frame.
    float curStrafe = 0.0f;
    float curSpeed = 8.0f;
    float minSpeed = 8.0f;
    float maxSpeed = 40.0f;
    float maxAcceleration = 40.0f;
    float handling = 100.0f;
    float braking = 40.0f;
    int laneId = 0;
    bool isOnOppositeLane = false;
    // Degrees, positive to the right.
    float leanAngle = 0.0f;
    float motorRotationDamping = 10.0f;

    // --- engine ---
    // Index 2 is first gear; the displayed gear is gearIndex - 1.
    int gearIndex = 2;
    float engineRpm = 0.0f;
    float previousRpm = 0.0f;
    bool revLimiterActive = false;
    float revLimiterTimer = 0.0f;
    bool hasRevLimiter = true;
    float revLimiterVolumeCoeff = 0.7f;
    bool isShifting = false;
    bool shiftLockRunning = false;
    float steerFactor = 0.0f;
    float halfWidth = 2.0f;
    float frontLength = 17.0f;
    float maxEngineVolume = 1.0f;
    float engineVolumeTarget = 1.0f;
    float finishedEngineVolume = 0.0f;
    float engineVolumeRate = 2.5f;
    float engineVolume = 0.0f;

    // --- handlebar ---
    bool rotateHandleAroundZ = false;
    engine::Ref<engine::Transform> handleWheelTrans;
    // Degrees.
    float handleRotateAmount = 0.0f;

    // --- camera links ---
    float brakeWobble = 0.0f;
    // On the main camera.
    engine::Ref<WobbleCamera> wobbleCamera;
    // On the bike.
    engine::Ref<FollowCamera> followCamera;
    // Objects shown only in the first- or third-person view.
    std::vector<engine::Ref<engine::Object>> firstPersonRenders;
    std::vector<engine::Ref<engine::Object>> thirdPersonRenders;

    // --- state ---
    bool isHorning = false;
    bool isCrashed = false;
    bool clearOfBarrier = true;
    bool steeringBlocked = false;
    HitSide lastHitSide = HitSide::Back;
    float steeringBlockTimer = 0.0f;
    float edgeMargin = 0.0f;
    engine::Vector3 pinnedLocalPosition;

    // --- wheelie ---
    WheelieState wheelieState = WheelieState::Charging;
    bool isWheelingRight = false;
    // Degrees of pitch.
    float curWheelieValue = 0.0f;
    // 0..1.
    float curWheelieCharge = 0.0f;
    float lastWheelieValue = 0.0f;
    float wheelieFallTime = 0.0f;
    bool isScrapingLeft = false;
    bool isScrapingRight = false;

    // --- tunnel lighting ---
    engine::Ref<engine::Light> mainLight;
    bool inTunnelShadow = false;
    bool inTunnel = false;
    engine::Color savedAmbientLight;
    engine::Color savedLightColor;
    engine::Color savedFogColor;
    float farClipOutside = 200.0f;
    float farClipInTunnel = 500.0f;

    // --- hands ---
    engine::Ref<engine::Animator> leftHandAnimator;
    engine::Ref<engine::Animator> rightHandAnimator;
    // Animator parameter ids, made from the parameter names on creation.
    int clutchTriggerId = 0;
    int throttleFlagId = 0;
    int brakeTriggerId = 0;
    bool lastGasState = false;
    bool lastBrakeState = false;
    bool revLimiterPhase = true;

    // --- drivetrain ---
    // Per bike model; shifting uses indices 2 and up.
    std::vector<float> GearRatio;
    float MaxEngineRPM = 12000.0f;
    float MinEngineRPM = 1000.0f;
    float MaxEngineTorque = 120.0f;
    float accelerationGain = 30.0f;
    float engineFriction = 0.2f;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;
    float inertiaTorque = 0.0f;
    float frictionTorque = 0.0f;
    float rpmChangeRate = 0.0f;
    float engineTorque = 0.0f;
    float smoothedTargetRpm = 0.0f;
    bool shiftRequested = false;
    bool rpmSmoothing = false;
    float accelerationScale = 0.00017f;
    bool highBeamOn = false;

    // --- rider ---
    engine::Ref<AnimationToRagdoll> ragdoll;
    // Stored at start.
    engine::Vector3 ragdollLocalPosition;
    engine::Vector3 ragdollLocalEuler;

    // --- sound and model ---
    engine::Ref<engine::EngineSound> engineSoundComponent;
    engine::Ref<engine::Transform> frontWheel;
    engine::Ref<engine::Transform> rearWheel;
    engine::Ref<engine::Object> brakeLight;
    float bendValue = 3.0f;
    float thirdPersonStrafeSpeed = 0.5f;
    float rotationSpeed = 10.0f;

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

    // Whether the riding model can drive on this gear table: at least three entries (first gear
    // is entry 2), every entry from the third on finite and above zero.
    static bool IsUsableGearTable(const std::vector<float>& ratios);

    // The bike's trigger volume met something: traffic is handled by OnTrafficTouched.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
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
    void UpdateHeadlight();
    void ApplyHeadlightMode(HeadlightMode mode);
    void UpdateTunnelShadow();
    void UpdateGauges();
    void UpdateLane();

    // --- drivetrain ---
    float GearRatioAt(int index) const;
    void RefuseUnusableGearTable();
    void TakeStatsFromCatalogue();
    void UpdateSpeed();
    void UpdateAutoGear();
    void UpdateEngineRpm();
    float ComputeTargetRpm();
    float ComputeEngineTorque();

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
    void InitialiseHeadlight();
    void SetSpotlight(float spotAngle, float range, float intensity);
    void SetIndicatorColor(const engine::Color& color);
    void ShowDigitalGauges(int speed, int rpm, int gear);
    void RememberSceneLighting();
    // The scene's ambient light, main light and fog at this share of what they were, and the main
    // camera's far clip.
    void SetSceneLightLevel(float level, float farClip);
    void FeedEngineSound();
    void ShowSpeedFill(float fill);
    void SetHeadAudioVolume(float volume, bool stop);
    void SetRagdollActive(bool active);
    void RememberRagdollPose();

    // --- collisions ---
    // Shows or hides the renders of one view.
    static void SetRendersActive(const std::vector<engine::Ref<engine::Object>>& renders, bool active);
    const std::vector<engine::Ref<engine::Object>>& CurrentViewRenders() const;

    // What the bike finds or starts while it rides. A copy of the bike (an instantiated template)
    // starts without any of it and finds its own.
    struct Runtime {
        // The saved view, read at start and whenever the view changes.
        bool thirdPersonView = true;
        engine::RoutineHandle wheeliePopRoutine;
        engine::RoutineHandle blinkRoutine;
        engine::Quaternion handleStartRotation = engine::Quaternion::Identity();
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
