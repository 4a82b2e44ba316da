#pragma once
// The on-screen handlebar: dragging round its centre turns it, and its output is the input
// state's tilt under the handlebar scheme. Released, it turns back to the centre.
// Works in: Start (output scale raised to 1), Update, and the pointer down, drag and up events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/ride/RideEngineTypes.h"
#include "game/ride/RideExecutionOrder.h"

namespace game {

class SteeringWheel : public engine::Component {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kSteeringWheel; }

    // The handlebar graphic.
    engine::Ref<engine::RectTransform> Wheel;
    // Degrees.
    float MaxSteerAngle = 200.0f;
    // Degrees per second.
    float ReleaseSpeed = 300.0f;
    float steerOutput = 0.0f;
    // Degrees.
    float wheelAngle = 0.0f;
    // Degrees, 0..180 from the screen's up direction.
    float lastPointerAngle = 0.0f;
    // Screen point, pixels.
    engine::Vector2 wheelCentre;
    // The ride flow and the revive clear it (with wheelAngle 0) at the end of a ride and at a revive.
    bool wheelHeld = false;
    float outputScale = 0.5f;

    // --- pointer events of the UI toolkit ---
    void OnPointerDown(const engine::PointerEventData& event);
    void OnDrag(const engine::PointerEventData& event);
    void OnPointerUp(const engine::PointerEventData& event);
};

}  // namespace game
