#pragma once
// On the main camera: a continuous small shake whose size and rate follow speed, with short
// impulses on impacts and landings. It replaces the camera's view matrix (the transform itself is
// not moved) and keeps the sky camera aligned.
// Works in: Awake (the cameras taken), LateUpdate.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/ride/common/RideExecutionOrder.h"

namespace game {

class WobbleCamera : public engine::Component {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kWobbleCamera; }

    // --- sky camera ---
    engine::Ref<engine::Camera> skyCamera;
    engine::Ref<engine::Transform> skyCameraTransform;

    // --- targets (speed) and current values (impulses decay toward the targets) ---
    float targetAmplitude = 0.1f;
    float targetAngle = 0.1f;
    float targetFrequency = 10.0f;
    float amplitude = 0.0f;
    float angle = 0.0f;
    float frequency = 0.0f;
    float smoothing = 8.0f;

    // --- the main camera ---
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> mainCameraTransform;

    // --- shake ---
    // Each +1 or -1, drawn anew at every full turn of the phase.
    float signX = 1.0f;
    float signY = 1.0f;
    float signZ = 1.0f;
    // Radians.
    float phase = 0.0f;
    engine::Vector3 offset;
    engine::Quaternion rotation = engine::Quaternion::Identity();

    // Called by the bike every frame with its display speed plus its braking wobble.
    void AddSpeedWobble(float value);
    void AddImpactWobble(float value);
    void AddLandingWobble(float value);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void FindCameras();
    void AlignSkyCamera();
    void SetViewMatrix(const engine::Matrix4x4& worldToCamera);
};

}  // namespace game
