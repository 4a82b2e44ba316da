// The on-screen handlebar: the angles a drag turns it by, its return, its output and its graphic.
#include "game/ride/input/SteeringWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using engine::Vector2;
using testsupport::BikeRig;

// The handlebar's centre on the screen. The drag points are given as offsets from it with y
// pointing up, so {0, 100} is above the centre and {100, 0} to its right.
constexpr Vector2 kCentre{640.0f, 200.0f};

class SteeringWheelTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        ControlSettings::controlScheme = ControlScheme::Handlebar;
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        engine::RectTransform* canvas = engine::RectTransform::Create("Controls");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        engine::RectTransform* rect = engine::RectTransform::Create("Handlebar", canvas);
        // With both anchors in the corner, the anchored position is measured from that corner, so
        // kCentre serves both to place the handlebar and to aim the pointer at it.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetSizeDelta({300.0f, 300.0f});
        rect->SetAnchoredPosition(kCentre);
        rect->gameObject()->AddComponent<engine::Image>();
        wheel = rect->gameObject()->AddComponent<SteeringWheel>();
        // The graphic to turn is the same rectangle that takes the pointer, so its rotation can be
        // read back through Wheel.
        wheel->Wheel = rect;
        GameInput::GetInstance();
        // The first frame raises outputScale from 0.5 to 1, and the expected outputs below count
        // on that having happened.
        BikeRig::Step();
    }

    static engine::PointerEventData At(Vector2 p) {
        engine::PointerEventData e;
        e.position = p;
        return e;
    }
    // Presses at the first point and drags through the rest (without letting go).
    void Drag(const std::vector<Vector2>& path) {
        // The path must hold at least one point. With just one, the handlebar is pressed but not
        // turned.
        auto e = At(path.front());
        wheel->OnPointerDown(e);
        for (std::size_t i = 1; i < path.size(); ++i) {
            auto d = At(path[i]);
            wheel->OnDrag(d);
        }
    }

    SteeringWheel* wheel = nullptr;
};

struct DragCase {
    const char* name;
    std::vector<Vector2> path;  // relative to the centre
    float angle;
};

// Angles are in degrees, clockwise positive, and each step adds the angle swept since the last
// point. In the row past the lock the pointer ends 225 degrees round from the top, but the
// handlebar stops at 200. In the dead zone row {5, 5} lies at 45 degrees, so going on to 90 adds
// only 45. At a distance of exactly 20 a drag already turns it.
const DragCase kDrags[] = {
    {"a quarter turn clockwise from the top", {{0, 100}, {100, 0}}, 90.0f},
    {"a quarter turn counter-clockwise from the top", {{0, 100}, {-100, 0}}, -90.0f},
    // Just right of straight down is 179.43 degrees from the top.
    {"from the right side down to the bottom", {{100, 0}, {1, -100}}, 89.427f},
    {"from the left side down to the bottom", {{-100, 0}, {-1, -100}}, -89.427f},
    {"half a turn clockwise through the right", {{0, 100}, {100, 0}, {1, -100}}, 179.427f},
    {"on past the lock", {{0, 100}, {100, 0}, {1, -100}, {-70, -70}}, 200.0f},
    {"a quarter turn and half of it back", {{0, 100}, {100, 0}, {100, 100}}, 45.0f},
    // Close to the centre nothing turns, but the angle there is taken: the next step counts from it.
    {"through the centre's dead zone", {{0, 100}, {5, 5}, {100, 0}}, 45.0f},
    {"a small angle at the edge of the dead zone", {{0, 100}, {20, 0}}, 90.0f},
};

TEST_F(SteeringWheelTest, ADragTurnsTheHandlebarByTheAngleSweptRoundItsCentre) {
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.name);
        // The rows share one handlebar and no frames run between them, so it would not return by
        // itself and the next row would start from the last angle.
        wheel->wheelAngle = 0.0f;
        std::vector<Vector2> path;
        for (Vector2 p : c.path) path.push_back(kCentre + p);
        Drag(path);
        EXPECT_NEAR(wheel->wheelAngle, c.angle, 1e-2f);
        EXPECT_TRUE(wheel->wheelHeld);
        auto up = At(path.back());
        wheel->OnPointerUp(up);
        EXPECT_FALSE(wheel->wheelHeld);
    }
}

TEST_F(SteeringWheelTest, LettingGoTakesOneLastDragStep) {
    Drag({kCentre + Vector2{0, 100}});
    auto up = At(kCentre + Vector2{100, 0});
    // The pointer goes up at a place no drag has reported yet. That last quarter turn must still
    // be counted before the hold ends.
    wheel->OnPointerUp(up);
    EXPECT_NEAR(wheel->wheelAngle, 90.0f, 1e-3f);
    EXPECT_FALSE(wheel->wheelHeld);
}

TEST_F(SteeringWheelTest, HeldTheOutputIsTheTiltReleasedItReturnsAtItsReleaseSpeed) {
    EXPECT_FLOAT_EQ(wheel->outputScale, 1.0f) << "raised from 0.5 on the first frame";
    Drag({kCentre + Vector2{0, 100}, kCentre + Vector2{100, 0}});
    BikeRig::Step(2);
    EXPECT_FLOAT_EQ(wheel->steerOutput, 90.0f / 200.0f);
    EXPECT_FLOAT_EQ(GameInput::GetInstance()->tilt, GameInput::GetInstance()->smoothedTilt);
    // A clockwise turn is negative about z, and the angle may be read as 270, which DeltaAngle
    // brings to -90.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, wheel->Wheel->localEulerAngles().z), -90.0f, 1e-2f)
        << "the graphic turns with the handlebar";

    auto up = At(kCentre + Vector2{100, 0});
    wheel->OnPointerUp(up);
    BikeRig::StepSeconds(0.2f);
    EXPECT_NEAR(wheel->wheelAngle, 90.0f - 300.0f * 0.2f, 1.0f);
    // After the first 0.2 s about 30 degrees are left. Another 0.2 s could take off 60, so the
    // return has to stop at 0.
    BikeRig::StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f) << "back to the centre, not past it";
    BikeRig::Step();
    EXPECT_FLOAT_EQ(wheel->steerOutput, 0.0f);
}

TEST_F(SteeringWheelTest, ATouchDraggedRoundTheHandlebarSteersTheBike) {
    using engine::Input;
    // Unlike the tests above, this one goes through the input queue, so the touch has to find the
    // handlebar by its position. A radius of 120 keeps it inside the 300 wide square and well out
    // of the dead zone.
    Input::QueueTouch(0, Input::PointerAction::Down, kCentre + Vector2{0, 120});
    BikeRig::Step();
    for (int deg = 10; deg <= 60; deg += 10) {
        const float r = static_cast<float>(deg) * engine::Mathf::Deg2Rad;
        Input::QueueTouch(0, Input::PointerAction::Move, kCentre + Vector2{120.0f * std::sin(r), 120.0f * std::cos(r)});
        BikeRig::Step();
    }
    BikeRig::StepSeconds(0.3f);
    // With the first 10 degree move used to start the drag, the angle may be 50 instead of 60,
    // hence the margin of 10.5. Even 50 / 200 = 0.25 is above the tilt asked for next.
    EXPECT_NEAR(wheel->wheelAngle, 60.0f, 10.5f) << "the first movement only starts the drag";
    EXPECT_GT(GameInput::GetInstance()->tilt, 0.2f);
    Input::QueueTouch(0, Input::PointerAction::Up, kCentre + Vector2{120.0f * std::sin(1.0472f), 120.0f * std::cos(1.0472f)});
    BikeRig::StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
}

TEST_F(SteeringWheelTest, TheSteeringKeysTurnTheHandlebarWhileNoPointerHoldsIt) {
    using engine::Input;
    Input::QueueKey(engine::KeyCode::LeftArrow, true);
    BikeRig::StepSeconds(1.0f);
    // A key held for a second takes the handlebar to its lock, where the output is -200 / 200 =
    // -1. After the release 200 degrees at 300 per second need about 0.67 s, so the second given
    // below is enough.
    EXPECT_FLOAT_EQ(wheel->wheelAngle, -200.0f);
    EXPECT_LT(GameInput::GetInstance()->tilt, -0.9f);
    Input::QueueKey(engine::KeyCode::LeftArrow, false);
    BikeRig::StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(wheel->wheelAngle, 0.0f);
}

}  // namespace
}  // namespace game
