/*
 * Each late frame the current amplitude, angle and frequency ease toward their targets, the
 * frequency advances a phase, and the sine and cosine of that phase give the offset and rotation
 * laid over the main camera's view. AddSpeedWobble sets the targets, whereas the impact and
 * landing calls overwrite the current values, so a jolt fades back by itself.
 */
#include "game/ride/cameras/WobbleCamera.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
constexpr const char* kRandomPurpose = "camera-wobble";

float SignOf(float coordinate) { return coordinate > 0.5f ? 1.0f : -1.0f; }

}  // namespace

void WobbleCamera::AddSpeedWobble(float value) {
    targetAngle = 0.02f;
    // A value of 100 gives a target amplitude of 0.0005, against 0.05 for the same value in
    // AddImpactWobble.
    targetAmplitude = value * 0.000005f;
    targetFrequency = value + 20.0f;
}

void WobbleCamera::AddImpactWobble(float value) {
    angle = 0.2f;
    amplitude = value * 0.0005f;
    frequency = value + 20.0f;
}

void WobbleCamera::AddLandingWobble(float value) {
    angle = 0.1f;
    amplitude = value * 0.0005f;
    frequency = value * 0.001f;
}

void WobbleCamera::Awake() {
    mainCameraTransform = &transform();
    FindCameras();
}

void WobbleCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    AlignSkyCamera();
    // Zeroed here, after the bike's own update has set the speed targets, so the shake dies out
    // once the race is finished.
    if (RideSettings::raceState == RaceState::Finished) {
        targetAmplitude = 0.0f;
        targetAngle = 0.0f;
    }
    // At 60 frames per second and a smoothing of 8, each frame closes about 0.13 of the gap; the
    // clamp stops frames longer than 0.125 s from overshooting.
    const float t = engine::Mathf::Clamp01(smoothing * dt);
    amplitude = engine::Mathf::Lerp(amplitude, targetAmplitude, t);
    angle = engine::Mathf::Lerp(angle, targetAngle, t);
    frequency = engine::Mathf::Lerp(frequency, targetFrequency, t);
    phase += dt * frequency;

    const float s = std::sin(phase);
    const float c = std::cos(phase);
    offset = engine::Vector3{signX * s, signY * c, signZ * s} * amplitude;
    rotation = engine::Quaternion::Euler(signX * c * angle, signY * s * angle, signZ * c * angle).Normalized();
    if (mainCameraTransform) {
        // The z scale of -1 mirrors the depth axis of the camera's local space before the shake is
        // applied, so the matrix keeps a handedness opposite to the transform's.
        SetViewMatrix(engine::Matrix4x4::TRS(-offset, rotation, {1.0f, 1.0f, -1.0f}) * mainCameraTransform->WorldToLocal());
    }

    if (phase > kTwoPi) {
        phase = 0.0f;
        const engine::Vector3 p = engine::Random::Stream(kRandomPurpose).InsideUnitSphere();
        signX = SignOf(p.x);
        signY = SignOf(p.y);
        signZ = SignOf(p.z);
    }
}

void WobbleCamera::FindCameras() {
    if (!mainCamera) mainCamera = gameObject()->GetComponent<engine::Camera>();
    if (skyCamera && !skyCameraTransform) skyCameraTransform = &skyCamera->transform();
}

// Only rotation and field of view are copied; the sky camera keeps its own position, so travelling
// does not shift the sky.
void WobbleCamera::AlignSkyCamera() {
    engine::Camera* sky = skyCamera.Get();
    if (!sky || !mainCameraTransform) return;
    if (!skyCameraTransform) skyCameraTransform = &sky->transform();
    skyCameraTransform->SetRotation(mainCameraTransform->rotation());
    if (const engine::Camera* main = mainCamera.Get()) sky->fieldOfView = main->fieldOfView;
}

void WobbleCamera::SetViewMatrix(const engine::Matrix4x4& worldToCamera) {
    if (engine::Camera* camera = mainCamera.Get()) camera->SetWorldToCameraMatrix(worldToCamera);
}

}  // namespace game
