#pragma once
// The on-screen handlebar: dragging round its centre turns it, and its output is the input
// state's tilt under the handlebar scheme. Released, it turns back to the centre. On the
// desktop the steering arrows' keys (RideKeyBindings) turn it too while no pointer holds it.
// Works in: Start (output scale raised to 1), Update, and the pointer down, drag and up events.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/common/RideExecutionOrder.h"

namespace game {

class SteeringWheel : public engine::Component, public engine::PointerHandler {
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
    std::uint32_t HandledPointerEvents() const override {
        return engine::PointerEvent::Down | engine::PointerEvent::Drag | engine::PointerEvent::Up;
    }
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    // The unsigned angle in degrees (0..180) between the screen's up direction and point - centre.
    static float AngleFromUp(engine::Vector2 centre, engine::Vector2 point);

protected:
    void Start() override;
    void Update() override;

private:
    void DragTo(engine::Vector2 point);
    // -1, 0 or +1 from the steering keys.
    static int KeySteer();
};

}  // namespace game
