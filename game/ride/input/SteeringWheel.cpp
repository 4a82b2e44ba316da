/*
 * Keeps a handlebar angle that drags or steering keys change, and writes it as a tilt on every
 * Update. The pointer events only alter the angle and the held flag; Update does the return to
 * centre and the output. While the handlebar is held, keys and return are off, so the drag alone
 * decides the angle.
 */
#include "game/ride/input/SteeringWheel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/resources/RideKeyBindings.h"
#include "game/ride/input/GameInput.h"

namespace game {

namespace {

// A drag this close to the centre (pixels) turns nothing: the angle there is mostly noise.
constexpr float kDeadRadiusSquared = 20.0f * 20.0f;

}  // namespace

float SteeringWheel::AngleFromUp(engine::Vector2 centre, engine::Vector2 point) {
    const engine::Vector2 d = point - centre;
    const float length = d.Magnitude();
    // A point on the centre has no direction, and the early exit avoids dividing by zero.
    if (length <= 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = engine::Mathf::Clamp(d.y / length, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

// Added to the value already set, so the default 0.5 becomes 1.
void SteeringWheel::Start() { outputScale += 0.5f; }

void SteeringWheel::Update() {
    const float dt = engine::Time::deltaTime;
    if (!wheelHeld) {
        if (const int keys = KeySteer(); keys != 0) {
            wheelAngle = engine::Mathf::Clamp(wheelAngle + keys * ReleaseSpeed * dt, -MaxSteerAngle, MaxSteerAngle);
        } else if (wheelAngle != 0.0f) {
            const float step = ReleaseSpeed * dt;
            // A step larger than the remaining angle ends at 0 instead of swinging across it: with
            // a step of 6, an angle of 10 goes to 4 and then to 0.
            wheelAngle = std::fabs(step) > std::fabs(wheelAngle) ? 0.0f : wheelAngle - engine::Mathf::Sign(wheelAngle) * step;
        }
    }
    if (Wheel) Wheel->SetLocalEulerAngles({0.0f, 0.0f, -MaxSteerAngle * steerOutput});
    // With a scale of 1, 100 of 200 degrees gives a tilt of 0.5.
    steerOutput = wheelAngle / MaxSteerAngle * outputScale;
    GameInput::GetInstance()->tilt = steerOutput;
}

int SteeringWheel::KeySteer() {
    int steer = 0;
    for (const RideKeyBinding& b : RideKeyBindings::Rows()) {
        if (!engine::Input::GetKey(b.key)) continue;
        if (b.control == ControlButtonKind::LeftArrow) steer = -1;
        if (b.control == ControlButtonKind::RightArrow) steer = steer < 0 ? 0 : 1;
    }
    return steer;
}

void SteeringWheel::OnPointerDown(engine::PointerEventData& event) {
    wheelHeld = true;
    // Screen-space canvases place their rectangles in screen pixels.
    const engine::Vector3 centre = Wheel ? Wheel->position() : transform().position();
    wheelCentre = {centre.x, centre.y};
    // Taking the grab point as the reference keeps the handlebar from jumping when it is touched;
    // only later movement turns it.
    lastPointerAngle = AngleFromUp(wheelCentre, event.position);
}

void SteeringWheel::OnDrag(engine::PointerEventData& event) { DragTo(event.position); }

void SteeringWheel::OnPointerUp(engine::PointerEventData& event) {
    // The last movement is applied before the handlebar is let go.
    DragTo(event.position);
    wheelHeld = false;
}

void SteeringWheel::DragTo(engine::Vector2 point) {
    const float a = AngleFromUp(wheelCentre, point);
    if ((point - wheelCentre).SqrMagnitude() >= kDeadRadiusSquared) {
        const float turn = a - lastPointerAngle;
        // The angle from up grows clockwise on the right half and shrinks clockwise on the left,
        // so the left side flips the sign. Going from 30 to 50 on the right and from 90 to 70 on
        // the left both add 20.
        wheelAngle += point.x > wheelCentre.x ? turn : -turn;
        wheelAngle = engine::Mathf::Clamp(wheelAngle, -MaxSteerAngle, MaxSteerAngle);
    }
    // Updated inside the dead zone too, so leaving it does not add the whole angle passed there at
    // once.
    lastPointerAngle = a;
}

}  // namespace game
