/*
 * Moves one traffic vehicle and decides its speed, lane, lights and horn. A run begins with
 * ResetForSpawn and ends with Deactivate(true), and the two keep the spawner's count of active
 * vehicles in balance. The physics step decides: it ends the run, sets curSpeed and starts lane
 * changes. The frame update then moves the transform from that state. A lane change is carried by
 * laneId and occupyingLaneId, which the spawner also reads to find out which lanes are taken.
 * Awake has to come before the first spawn, because PlaceShadow works from the shadow measures
 * taken there.
 */
#include "game/ride/traffic/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/RideLookup.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/GameSettings.h"
#include "game/state/SoundController.h"

namespace game {

namespace {

// Scales the fixed traffic speeds and braking rates together. The speed drawn for same-direction
// vehicles comes from the bike's top speed instead and does not use it.
constexpr float kTsf = RideSettings::trafficSpeedFactor;
constexpr float kRadToDeg = 57.29578f;
// Where a parked vehicle waits.
const engine::Vector3 kParkedPosition{0.0f, 0.0f, -5000.0f};
// Sideways offset of the outer two of the three rays an oncoming vehicle looks ahead with.
constexpr float kRayOffset = 1.5f;
// The layers the bike's volumes lie on (BikeBody puts the player's body and trigger there).
constexpr std::int32_t kBikeLayers = (1 << kBikeBodyLayer) | (1 << kBikeTriggerLayer);
// Close-overtake window.
constexpr float kOvertakeBehind = -2.0f;
constexpr float kOvertakeSideMargin = 1.0f;
constexpr float kOvertakeFrontReach = -3.5f;
// Following and braking.
constexpr float kFollowGap = 40.0f;
constexpr float kHitBrake = 30.0f * kTsf;
constexpr float kBelowAhead = 3.0f * kTsf;
// The bike's horn makes a vehicle this close move over, looking this far ahead for a gap.
constexpr float kHornReach = 50.0f;
constexpr float kHornWindowEnd = 150.0f;
// Glare: full at the bike, gone 60 units away.
constexpr float kGlareReach = 60.0f;

engine::Random& DriverRandom() { return engine::Random::Stream("traffic driver"); }

// A part that is not set is skipped, so a template can do without a lamp or a signal.
void Show(const engine::Ref<engine::Object>& part, bool on) {
    if (engine::Object* p = part.Get()) p->SetActive(on);
}

// Every flare on a light object and under it (a signal has a lamp at each end).
template <class Fn>
void ForEachFlare(const engine::Ref<engine::Object>& part, const Fn& fn) {
    // Handles the object itself first and then calls itself for each child, so flares at any depth
    // are reached.
    engine::Object* p = part.Get();
    if (!p) return;
    if (engine::LensFlare* flare = p->GetComponent<engine::LensFlare>()) fn(*flare);
    for (engine::Transform* child : p->transform().children()) {
        const engine::Ref<engine::Object> childObject = child->gameObject();
        ForEachFlare(childObject, fn);
    }
}

// Flares of the stop and head lights, and of the signals.
constexpr float kLampBrightness = 0.1f;
constexpr float kLampFadeSpeed = 100.0f;
constexpr float kFlashFadeSpeed = 200.0f;
constexpr float kSignalBrightness = 0.25f;
constexpr engine::Color kSignalColor{1.0f, 0.25f, 0.0f, 1.0f};

bool IsNoon() { return RideSettings::timeOfDay == TimeOfDay::Noon; }

// Compares bytes, not values: 0.0 and -0.0 count as different. That costs one extra product in
// Update but never gives a wheel the rotation of another.
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

void AutoPilot::Awake() {
    laneId = 0;
    trafficIndex = 0;
    isActive = false;
    isOnOppositeLane = false;
    hasBeenHit = false;
    canChangeLane = false;
    overtakeCounted = false;
    leftSignalOn = rightSignalOn = signalPhase = false;
    isFlashingHeadlights = headlightsOn = false;
    occupyingLaneId = -1;
    targetLaneX = 0.0f;
    signalInterval = 0.3f;
    // Radians turned per unit travelled: a radius of 0.5 gives 2. A radius of zero or less falls
    // back to 1, which avoids the division by zero.
    wheelSpinFactor = wheelRadiusForHighGfx > 0.0f ? 1.0f / wheelRadiusForHighGfx : 1.0f;
    inTunnel = false;
    brakeRate = 150.0f * kTsf;
    cruiseSpeed = curSpeed = 50.0f * kTsf;
    if (engine::Object* s = shadow.Get()) {
        // Kept without its sign, because PlaceShadow picks the side anew at each spawn.
        shadowOffsetX = std::fabs(s->transform().localPosition().x);
        shadowOffsetY = s->transform().localPosition().y;
        shadowScaleX = s->transform().localScale().x;
    }
    // Decided once, on creation. Without glare the light object is hidden here and FixedUpdate
    // skips the fading.
    hasLightGlare = GameSettings::qualityLevel != QualityLevel::Low && !IsNoon();
    if (!hasLightGlare) {
        Show(light, false);
    } else if (engine::Object* glare = light.Get()) {
        // A material of its own, so that each vehicle's glare fades by its own distance.
        if (auto* renderer = glare->GetComponent<engine::MeshRenderer>(); renderer && renderer->sharedMaterial()) {
            lightMaterial = std::make_shared<engine::Material>(*renderer->sharedMaterial());
            // The renderer and lightMaterial now share this one copy, so the alpha that
            // FixedUpdate writes shows on this vehicle alone.
            renderer->SetSharedMaterial(lightMaterial);
        }
    }
}

void AutoPilot::Start() {
    for (const auto* lamp : {&leftStopLight, &rightStopLight, &leftHeadLight, &rightHeadLight}) {
        ForEachFlare(*lamp, [](engine::LensFlare& flare) {
            flare.brightness = kLampBrightness;
            flare.fadeSpeed = kLampFadeSpeed;
        });
    }
    for (const auto* signal : {&leftSignal, &rightSignal}) {
        ForEachFlare(*signal, [](engine::LensFlare& flare) {
            flare.brightness = kSignalBrightness;
            flare.color = kSignalColor;
        });
    }
    ShowDrivingLights(!IsNoon());
    Show(leftSignal, false);
    Show(rightSignal, false);
    if (engine::AudioSource* horn = hornSound.Get()) {
        TransportCorporation* spawner = ExistingInstance<TransportCorporation>();
        if (spawner) {
            // The horn type serves as an index into the spawner's clips. If it is out of range or
            // its entry is empty, the source keeps the clip it already has.
            const int kind = static_cast<int>(hornType);
            if (kind >= 0 && kind < static_cast<int>(spawner->hornClips.size()) && spawner->hornClips[kind]) {
                horn->clip = spawner->hornClips[kind];
            }
        }
        if (spawner) horn->dopplerLevel = spawner->dopplerLevel;
        if (SoundController* sound = ExistingInstance<SoundController>()) {
            sound->RegisterEffectSource(horn, hornSoundVolume);
        }
    }
}

// ResetForSpawn does not clear these two, so flashing left over from an earlier run ends here,
// when the object is enabled again.
void AutoPilot::OnEnable() {
    flashTimer = 0.0f;
    isFlashingHeadlights = false;
}

void AutoPilot::SetBike(BikeController* rider) {
    bike = rider;
    // Copied once, so a later change of the rider's width needs another SetBike call to reach the
    // overtake check.
    bikeHalfWidth = rider ? rider->halfWidth : 0.0f;
}

float AutoPilot::GetLocalZ() const { return transform().localPosition().z; }
float AutoPilot::GetLocalX() const { return transform().localPosition().x; }

// Expects a parked vehicle: the active count goes up by one without a look at isActive, and one
// Deactivate(true) has to take it back.
void AutoPilot::ResetForSpawn(int lane, bool oncoming, engine::Vector3 position, bool laneChanger) {
    occupyingLaneId = -1;
    targetLaneX = 0.0f;
    laneId = lane;
    isOnOppositeLane = oncoming;
    canChangeLane = laneChanger;
    // 0.25..0.45 s, both ends included.
    signalInterval = static_cast<float>(DriverRandom().RangeInclusive(250, 450)) / 1000.0f;
    // A lane changer may move over once it is less than the drawn end ahead of the bike: with an
    // end of 60, a vehicle 80 ahead waits until the bike has closed in. Other vehicles keep their
    // old window, which has no effect while canChangeLane is false.
    if (laneChanger) {
        laneChangeWindowStart = 20.0f;
        laneChangeWindowEnd = static_cast<float>(DriverRandom().RangeInclusive(60, 150));
    }
    driveState = TrafficCarState::GoingForward;
    accelRamp = 0.0f;
    overtakeCounted = hasBeenHit = inTunnel = false;
    leftSignalOn = rightSignalOn = signalPhase = false;
    signalTimer = 0.0f;
    transform().SetLocalPosition(position);
    if (oncoming) {
        transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        curSpeed = 50.0f * kTsf;
    } else {
        transform().SetLocalRotation(engine::Quaternion::Identity());
        // Draws a whole speed from a fifth to just under half of the bike's top speed: a top of 60
        // gives 12 to 29. When the range is empty the lower bound is used, so without a bike the
        // vehicle stands still.
        const float bikeTop = bike ? bike->maxSpeed : 0.0f;
        const int lowest = static_cast<int>(0.2f * bikeTop);
        const int highest = static_cast<int>(0.5f * bikeTop) - 1;
        curSpeed = static_cast<float>(highest > lowest ? DriverRandom().RangeInclusive(lowest, highest) : lowest);
    }
    // Remembered as the speed FollowVehicleAhead returns to after it has braked.
    cruiseSpeed = curSpeed;
    Show(leftSignal, false);
    Show(rightSignal, false);
    // Needs isOnOppositeLane, which was set above for this run.
    PlaceShadow();
    ShowDrivingLights(!IsNoon());
    gameObject()->SetActive(true);
    isActive = true;
    if (TransportCorporation* spawner = ExistingInstance<TransportCorporation>()) ++spawner->activeTrafficVehicleCount;
}

// Puts the shadow on the side away from the sun. An oncoming vehicle is turned by 180 degrees, so
// its local x points the other way and both signs flip again: with the sun on the right and an
// offset of 0.5, local x is -0.5 normally and +0.5 when oncoming. Working from the stored measures
// keeps repeated spawns from adding up flips.
void AutoPilot::PlaceShadow() {
    engine::Object* s = shadow.Get();
    if (!s) return;
    const bool sunOnRight = ExistingInstance<ClimateControl>() &&
                            ExistingInstance<ClimateControl>()->appliedClimate.sunOrientation == SunSide::Right;
    float x = sunOnRight ? -shadowOffsetX : shadowOffsetX;
    float scaleX = sunOnRight ? shadowScaleX : -shadowScaleX;
    if (isOnOppositeLane) {
        x = -x;
        scaleX = -scaleX;
    }
    engine::Transform& t = s->transform();
    t.SetLocalPosition({x, t.localPosition().y, t.localPosition().z});
    t.SetLocalScale({scaleX, t.localScale().y, 1.0f});
}

// Pass false for a vehicle that was never counted, as when the pool is built or warmed up;
// otherwise the active count would drop too low and too many vehicles would be spawned.
void AutoPilot::Deactivate(bool decrement) {
    transform().SetLocalPosition(kParkedPosition);
    gameObject()->SetActive(false);
    isActive = false;
    if (!decrement) return;
    if (TransportCorporation* spawner = ExistingInstance<TransportCorporation>()) --spawner->activeTrafficVehicleCount;
}

// The stop lights burn along with the headlights; braking does not touch them.
void AutoPilot::ShowDrivingLights(bool on) {
    Show(leftStopLight, on);
    Show(rightStopLight, on);
    Show(leftHeadLight, on);
    Show(rightHeadLight, on);
}

// --- once per frame --------------------------------------------------------------------------------

void AutoPilot::Update() {
    const float dt = engine::Time::deltaTime;
    BikeController* rider = bike.Get();
    // After a crash has ended the race the traffic freezes, because this returns before Drive. If
    // the race finishes without a crash the vehicles roll on at their last speed, since
    // FixedUpdate no longer changes it.
    if (RideSettings::raceState == RaceState::Finished && rider && rider->isCrashed) {
        engine::AudioSource* horn = hornSound.Get();
        if (horn && (horn->isPlaying() || EffectsMuted())) horn->Stop();
        return;
    }
    Drive(dt);
    // Distance over radius gives radians: at speed 16, a dt of 0.02 and a radius of 0.5 the
    // vehicle covers 0.32 units, which is 0.64 radians or about 36.7 degrees.
    const float degrees = dt * wheelSpinFactor * curSpeed * kRadToDeg;
    const engine::Quaternion spin = engine::Quaternion::AngleAxis(degrees, engine::Vector3::Right());
    // The wheels start alike and turn alike, so one product usually serves them all; a wheel
    // that stands differently (to the bit) gets its own.
    engine::Quaternion shared{};
    engine::Quaternion sharedTurned{};
    bool haveShared = false;
    for (const auto& wheel : wheelsForHighGfx) {
        engine::Transform* w = wheel.Get();
        if (!w) continue;
        const engine::Quaternion& now = w->localRotation();
        if (!haveShared || !SameBits(now, shared)) {
            shared = now;
            // With spin on the right, the wheel turns about its own x axis, whatever way it is
            // already turned.
            sharedTurned = now * spin;
            haveShared = true;
        }
        w->SetLocalRotation(sharedTurned);
    }
    if (isOnOppositeLane) ScanAheadForBike();
    // Once a bike has been seen the flashing goes on until the object is next enabled. Each
    // interval switches the lamps once, so a full on and off takes two intervals.
    if (isFlashingHeadlights) {
        flashTimer += dt;
        if (flashTimer >= blinkInterval) {
            ToggleHeadlights();
            flashTimer = 0.0f;
        }
    }
}

void AutoPilot::Drive(float dt) {
    engine::Vector3 p = transform().localPosition();
    // The direction comes from the lane side alone; curSpeed itself is kept at zero or above by
    // FollowVehicleAhead.
    p.z += (isOnOppositeLane ? -curSpeed : curSpeed) * dt;
    transform().SetLocalPosition(p);
    // Has to follow the write above: MoveSideways reads the position again, and storing p after it
    // would undo the sideways step.
    if (driveState == TrafficCarState::ChangingLane) MoveSideways(dt);
}

// Only a two-way block is mirrored, the same condition under which SpawnVehicle swaps the two lane
// lists. The two must agree, or laneId would index the wrong list.
bool AutoPilot::LanesMirrored() {
    TransportCorporation* spawner = ExistingInstance<TransportCorporation>();
    return GameSettings::driveOnLeft && spawner && spawner->roadBlock.hasOppositeLanes;
}

void AutoPilot::MoveSideways(float dt) {
    engine::Vector3 p = transform().localPosition();
    bool arrived = occupyingLaneId == laneId;
    if (!arrived) {
        // A higher index lies towards +x, and mirroring reverses this. Going from lane 1 to 2
        // raises x on a normal road and lowers it on a mirrored one.
        const bool towardsPlus = (occupyingLaneId > laneId) != LanesMirrored();
        p.x += (towardsPlus ? laneChangeSpeed : -laneChangeSpeed) * dt;
        // Tests for passing the target, since a step rarely lands on it: with the target at 3.0, x
        // at 2.99 and a step of 0.016, x becomes 3.006 and is set back to 3.0 below.
        arrived = towardsPlus ? p.x >= targetLaneX : p.x <= targetLaneX;
    }
    if (arrived) {
        p.x = targetLaneX;
        p.y = 0.0f;
        // Must come before occupyingLaneId is cleared. Up to this point the vehicle holds both
        // lanes in the spawner's searches.
        laneId = occupyingLaneId;
        driveState = TrafficCarState::GoingForward;
        occupyingLaneId = -1;
        // Only the flags are cleared here; a lit lamp goes out at the next phase change in
        // BlinkSignals.
        leftSignalOn = rightSignalOn = false;
    }
    transform().SetLocalPosition(p);
}

void AutoPilot::ScanAheadForBike() {
    const engine::Vector3 eye = transform().position() + engine::Vector3::Up() * heightAboveGround;
    // The rays reach twice the template value, so the default of 10 looks 20 units ahead.
    const float length = 2.0f * raycastDistance;
    const engine::Vector3 forward = transform().Forward();
    const engine::Vector3 right = transform().Right();
    for (const float offset : {0.0f, kRayOffset, -kRayOffset}) {
        if (RayMeetsPlayer(eye + right * offset, forward, length)) {
            // More than one ray can hit in the same frame; PlayHorn leaves a horn that is already
            // sounding alone, so it is not restarted.
            PlayHorn();
            isFlashingHeadlights = true;
        }
    }
}

bool AutoPilot::RayMeetsPlayer(const engine::Vector3& origin, const engine::Vector3& dir, float length) const {
    // Every collider along the ray on the bike's layers: other traffic in between neither hides
    // the bike nor is asked for.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, dir, length, kBikeLayers)) {
        // The layer mask only narrows the search; the tag decides whether the collider belongs to
        // the player.
        if (hit.collider && hit.collider->gameObject()->CompareTag(RideTexts::kPlayerTag)) {
            std::fprintf(stderr, "RAYHIT %d %d %.3f %.3f %s\n", engine::Time::frameCount, trafficIndex, origin.x, origin.z, hit.collider->gameObject()->name().c_str());
            return true;
        }
    }
    return false;
}

void AutoPilot::ToggleHeadlights() {
    headlightsOn = !headlightsOn;
    for (const auto* lamp : {&leftHeadLight, &rightHeadLight}) {
        ForEachFlare(*lamp, [](engine::LensFlare& flare) { flare.fadeSpeed = kFlashFadeSpeed; });
    }
    Show(leftHeadLight, headlightsOn);
    Show(rightHeadLight, headlightsOn);
}

bool AutoPilot::EffectsMuted() {
    const SoundController* sound = ExistingInstance<SoundController>();
    // With no sound controller the effects count as muted, so the horn is not started.
    return !sound || sound->effectsMuted;
}

void AutoPilot::StopHorn() {
    if (engine::AudioSource* horn = hornSound.Get()) horn->Stop();
}

void AutoPilot::PlayHorn() {
    engine::AudioSource* horn = hornSound.Get();
    if (!horn) return;
    const BikeController* rider = bike.Get();
    // A crashed rider is no longer hooted at, and a horn still sounding is cut off.
    if (rider && rider->isCrashed) {
        if (horn->isPlaying() || EffectsMuted()) StopHorn();
        return;
    }
    if (!horn->isPlaying() && !EffectsMuted()) horn->Play();
}

// --- once per physics step -------------------------------------------------------------------------

void AutoPilot::FixedUpdate() {
    BikeController* rider = bike.Get();
    // The isActive test matters during the warm-up, when the object is switched on but the vehicle
    // is not in a run: the distance check below could otherwise lower the count for a vehicle that
    // was never added to it.
    if (RideSettings::raceState == RaceState::Finished || !isActive || !rider) return;
    const float dt = engine::Time::deltaTime;
    const float v = GetLocalZ();
    const float b = rider->GetPositionZ();
    const float rel = v - b;
    // With the default limits and the bike at 1000, a vehicle stays in its run from 950 to 1450.
    // The spawn distance has to stay below despawnAhead, or a new vehicle would be parked again at
    // its first step.
    if (v < b - despawnBehind || v > b + despawnAhead) {
        Deactivate(true);
        return;
    }
    const PathOrganizer* road = ExistingInstance<PathOrganizer>();
    const bool tunnel = road && road->IsInTunnelZone(v);
    // Acts only on entering or leaving a tunnel. At noon the lights are off outside, so the tunnel
    // switches them; at other times the spawn has already turned them on.
    if (tunnel != inTunnel) {
        if (IsNoon()) ShowDrivingLights(tunnel);
        inTunnel = tunnel;
    }
    if (!isOnOppositeLane) BlinkSignals(dt);
    CheckOvertake(rel, *rider);
    if (!isOnOppositeLane) {
        // Comes before TryLaneChange, which derives the sideways speed from the curSpeed set here.
        FollowVehicleAhead(dt, v);
        // Trucks ignore the horn, and a vehicle already changing lanes is left to finish. The
        // distance test also admits a vehicle just behind the bike, but the window start of 0
        // makes it wait until it is in front.
        if (rider->isHorning && hornType != VehicleKind::Truck && driveState == TrafficCarState::GoingForward &&
            std::fabs(rel) < kHornReach && laneId == rider->laneId) {
            canChangeLane = true;
            laneChangeWindowStart = 0.0f;
            laneChangeWindowEnd = kHornWindowEnd;
        }
        TryLaneChange(v, b);
    }
    if (hasLightGlare) {
        // Fades in a straight line over 60 units: 30 units from the bike, before or behind, gives
        // an alpha of about 0.5.
        lightColor.a = std::clamp((kGlareReach - std::fabs(rel)) * 0.0166666f, 0.0f, 1.0f);
        if (lightMaterial) lightMaterial->SetColor(RideTexts::kGlareColorProperty, lightColor);
    }
}

// Both lamps share one phase, so they blink together when both flags are set. The phase keeps
// changing while the signals are off, and that is also what hides a lamp after its flag is
// cleared.
void AutoPilot::BlinkSignals(float dt) {
    signalTimer += dt;
    if (signalTimer <= signalInterval) return;
    signalPhase = !signalPhase;
    Show(leftSignal, leftSignalOn && signalPhase);
    Show(rightSignal, rightSignalOn && signalPhase);
    signalTimer = 0.0f;
}

void AutoPilot::CheckOvertake(float rel, const BikeController& rider) {
    if (rel >= kOvertakeBehind || overtakeCounted || RideSettings::raceState != RaceState::Running ||
        RideSettings::startPhase != StartPhase::Going || RideSettings::mode == Mode::Relax ||
        rider.GetDisplaySpeed() <= RideSettings::highSpeedThreshold) {
        return;
    }
    const float dx = GetLocalX() - rider.GetPositionX();
    // With a front length of 5 the overtake counts while rel is between -8.5 and -2. With half
    // widths of 1.5 and 0.4, the centres must be less than 2.9 apart sideways. A pass that is too
    // wide now can still count at a later step inside the window.
    if (std::fabs(dx) < halfWidth + bikeHalfWidth + kOvertakeSideMargin && rel + frontLength > kOvertakeFrontReach) {
        if (SoundController* sound = ExistingInstance<SoundController>()) sound->PlayTrafficPassSound();
        // Limits the report to one per run; ResetForSpawn clears it.
        overtakeCounted = true;
        if (PlayManager* rules = ExistingInstance<PlayManager>()) rules->RegisterOvertake(dx < 0.0f);
    }
}

void AutoPilot::FollowVehicleAhead(float dt, float v) {
    // Without a spawner the default result is used, the same one FindVehicleAhead returns when the
    // lanes ahead are empty. The search starts at the front end, not the centre, and covers both
    // lanes during a lane change.
    const TransportCorporation* spawner = ExistingInstance<TransportCorporation>();
    const VehicleAhead ahead =
        spawner ? spawner->FindVehicleAhead(trafficIndex, laneId, occupyingLaneId, v + frontLength) : VehicleAhead{};
    accelRamp = 0.0f;
    if (hasBeenHit) {
        leftSignalOn = rightSignalOn = true;
        curSpeed = std::max(curSpeed - kHitBrake * dt, 0.0f);
    }
    // The vehicles overlap, so the speed is set below that of the one ahead at once, with no
    // braking time.
    if (ahead.blocked) {
        curSpeed = std::max(ahead.speed - kBelowAhead, 0.0f);
    } else if (ahead.gap < kFollowGap) {
        // Braking grows as the gap shrinks: none at 40, 0.65 of brakeRate at 20 and full below
        // about 9. The floor lies a little under the speed of the vehicle ahead, so the gap can
        // open again.
        const float k = std::clamp(1.3f - 0.0325f * ahead.gap, 0.0f, 1.0f);
        curSpeed = std::max({ahead.speed - kBelowAhead, curSpeed - k * brakeRate * dt, 0.0f});
    } else {
        accelRamp = std::min(accelRamp + accelRampRate * dt, 1.0f);
        curSpeed = std::min(cruiseSpeed, curSpeed + accelRamp * acceleration * dt);
    }
}

const std::vector<float>& AutoPilot::OwnLanes() const {
    static const std::vector<float> kNone;
    const TransportCorporation* spawner = ExistingInstance<TransportCorporation>();
    if (!spawner) return kNone;
    // Has to pick the list SpawnVehicle used for same-direction vehicles, because laneId is an
    // index into it. The empty list returned without a spawner makes TryLaneChange give up.
    return LanesMirrored() ? spawner->roadBlock.oppositeLanes : spawner->roadBlock.lanes;
}

void AutoPilot::TryLaneChange(float v, float bikeZ) {
    if (!canChangeLane || v <= bikeZ + laneChangeWindowStart || v >= bikeZ + laneChangeWindowEnd) return;
    const std::vector<float>& lanes = OwnLanes();
    const int count = static_cast<int>(lanes.size());
    // A change needs a second lane, and laneId must fit the current block, which SelectRoadBlock
    // can replace during a run.
    if (count < 2 || laneId < 0 || laneId >= count) return;
    int tried;
    if (laneId == count - 1) {
        tried = laneId - 1;
    } else if (laneId == 0) {
        tried = 1;
    } else {
        tried = DriverRandom().Value() < 0.5f ? laneId + 1 : laneId - 1;
    }
    const TransportCorporation* spawner = ExistingInstance<TransportCorporation>();
    // If the lane is taken, canChangeLane stays set and the next physics step tries again; from an
    // inner lane the side is then drawn anew. The vehicle does not block itself, because it is not
    // in the tried lane yet.
    if (spawner && spawner->IsLaneFree(tried, false, v)) BeginLaneChange(tried, lanes[tried]);
}

void AutoPilot::BeginLaneChange(int lane, float laneX) {
    const bool higher = lane > laneId;
    targetLaneX = laneX;
    // Claims the new lane at once, so the spawner and other lane changers treat it as taken while
    // the vehicle is still moving over.
    occupyingLaneId = lane;
    canChangeLane = false;
    driveState = TrafficCarState::ChangingLane;
    // Faster vehicles move over more quickly: a speed of 50 gives 0.68 units per second, and the
    // cap of 1.2 is reached at about 223.
    laneChangeSpeed = std::clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
    // Moving to the higher index is moving right, unless keeping left mirrors the lanes.
    if (higher != LanesMirrored()) {
        rightSignalOn = true;
    } else {
        leftSignalOn = true;
    }
}

}  // namespace game
