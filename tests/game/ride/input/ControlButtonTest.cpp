// Each kind of on-screen ride control, pressed, released and clicked by a touch and by its key,
// through the ride flow's handlers to the input state, the bike and the camera.
#include "game/ride/input/ControlButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/flow/GameUI.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;
using K = ControlButtonKind;
using testsupport::BikeRig;

// Two clearly different colours, so a control that mixes up its pressed and normal look fails the
// check.
const engine::Color kPressed = engine::Color::Hex(0xFFC040);
const engine::Color kNormal = engine::Color::Hex(0x404040);

// Gives each test a bike rig, the ride flow tied to it, and a canvas that can receive touches.
// Controls are added by the tests themselves and stay on the canvas until the test ends.
class ControlButtonTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        // The screen size is fixed before the canvas exists, so that touch positions in pixels
        // match the places of the controls.
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        // Gears and throttle are set to manual before the rig is built, since the tests below
        // drive both through controls.
        ControlSettings::gearMode = GearMode::Manual;
        ControlSettings::throttleMode = ThrottleMode::Manual;
        rig = testsupport::BuildBikeRig();
        GameUI* ui = GameUI::GetInstance();
        // The flow's handlers act on the bike and camera they are given here. Without these two
        // lines a pressed control would not reach the rig that the tests look at.
        ui->motorMover = rig.bike;
        ui->followCamera = rig.follow;
        engine::RectTransform* canvas = engine::RectTransform::Create("Controls");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        // The raycaster finds the control under a touch, so controls must be children of this
        // canvas.
        canvas->gameObject()->AddComponent<engine::GraphicRaycaster>();
        canvasRect = canvas;
        BikeRig::Step();
    }

    // A control of this kind centred at (x, y) on the screen.
    ControlButton* MakeButton(K kind, engine::Vector2 at) {
        engine::RectTransform* rect = engine::RectTransform::Create("Control", canvasRect);
        // Both anchors sit in the lower left corner, so the anchored position is the same as the
        // position on the screen, and a touch at that point hits the centre. The size of 120
        // reaches 60 to each side.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetSizeDelta({120.0f, 120.0f});
        rect->SetAnchoredPosition(at);
        // The object stays off while its fields are filled in and goes on last, so the control
        // first becomes active with its kind, image, colours and sprites complete.
        rect->gameObject()->SetActive(false);
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        auto* control = rect->gameObject()->AddComponent<ControlButton>();
        control->controlType = kind;
        control->controlImage = image;
        control->pressedColor = kPressed;
        control->normalColor = kNormal;
        control->enableSprite = enableSprite;
        control->disableSprite = disableSprite;
        rect->gameObject()->SetActive(true);
        return control;
    }

    static void Touch(engine::Vector2 at, Input::PointerAction action) {
        // The event waits in the queue until the next frame reads it, so each touch is followed by
        // one step. Finger 0 is used throughout, which ties an Up to the Down before it.
        Input::QueueTouch(0, action, at);
        BikeRig::Step();
    }

    BikeRig rig;
    engine::RectTransform* canvasRect = nullptr;
    // The sprites are empty, but they are two separate objects. The tests compare the pointers, so
    // that is enough to tell the lit state from the unlit one.
    std::shared_ptr<engine::Sprite> enableSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> disableSprite = std::make_shared<engine::Sprite>();
};

struct KindCase {
    K kind;
    const char* name;
    // What a press shows (checked after the press), a release (after the release), a click
    // (after press and release over the control).
    std::function<bool(const BikeRig&, const ControlButton&)> pressed;
    // Also asked of a control that has just been made and not yet touched, so it must hold before
    // the first press as well as after a release.
    std::function<bool(const BikeRig&, const ControlButton&)> released;
};

bool ShowsColor(const ControlButton& b, engine::Color c) { return b.controlImage->color == c; }

// Kinds that act for as long as they are held. The arrows, throttle and brake show it by colour
// and the horn by sprite; look and wheels up are judged by the camera and the bike alone.
const KindCase kHeldKinds[] = {
    {K::LeftArrow, "left arrow",
     [](const BikeRig& r, const ControlButton& b) { return r.input().leftControlHeld && ShowsColor(b, kPressed); },
     [](const BikeRig& r, const ControlButton& b) { return !r.input().leftControlHeld && ShowsColor(b, kNormal); }},
    {K::RightArrow, "right arrow",
     [](const BikeRig& r, const ControlButton& b) { return r.input().rightControlHeld && ShowsColor(b, kPressed); },
     [](const BikeRig& r, const ControlButton& b) { return !r.input().rightControlHeld && ShowsColor(b, kNormal); }},
    {K::Throttle, "throttle",
     [](const BikeRig& r, const ControlButton& b) { return r.input().gasControlHeld && ShowsColor(b, kPressed); },
     [](const BikeRig& r, const ControlButton& b) { return !r.input().gasControlHeld && ShowsColor(b, kNormal); }},
    {K::Brake, "brake",
     [](const BikeRig& r, const ControlButton& b) {
         // The brake also leaves a mark that it was used in this game. The release check does not
         // ask for that mark to go away.
         return r.input().brakeControlHeld && r.input().everBrakePressedInGame && ShowsColor(b, kPressed);
     },
     [](const BikeRig& r, const ControlButton& b) { return !r.input().brakeControlHeld && ShowsColor(b, kNormal); }},
    {K::Horn, "horn",
     [](const BikeRig& r, const ControlButton& b) { return r.bike->isHorning && b.controlImage->sprite == b.enableSprite; },
     [](const BikeRig& r, const ControlButton& b) { return !r.bike->isHorning && b.controlImage->sprite == b.disableSprite; }},
    {K::LookLeft, "look left", [](const BikeRig& r, const ControlButton&) { return r.follow->lookYawTarget == -45.0f; },
     [](const BikeRig& r, const ControlButton&) { return r.follow->lookYawTarget == 0.0f; }},
    {K::LookRight, "look right", [](const BikeRig& r, const ControlButton&) { return r.follow->lookYawTarget == 45.0f; },
     [](const BikeRig& r, const ControlButton&) { return r.follow->lookYawTarget == 0.0f; }},
    {K::WheelsUp, "wheels up",
     [](const BikeRig& r, const ControlButton&) { return r.bike->wheelieState == WheelieState::Preparing; },
     [](const BikeRig& r, const ControlButton&) { return r.bike->wheelieState == WheelieState::Charged; }},
};

TEST_F(ControlButtonTest, HeldControlsActWhilePressedAndStopWhenReleased) {
    float x = 100.0f;
    for (const KindCase& c : kHeldKinds) {
        SCOPED_TRACE(c.name);
        // A press on wheels up turns Charged into Preparing and the release brings Charged back.
        // The state is set for every row, so a new wheels up control finds the state its released
        // check expects.
        rig.bike->wheelieState = WheelieState::Charged;
        ControlButton* button = MakeButton(c.kind, {x, 200.0f});
        const engine::Vector2 centre{x, 200.0f};
        // Earlier controls stay on the canvas. With a width of 120, steps of 130 leave a gap of
        // 10, and the eighth control lies at 100 + 7 * 130 = 1010, still inside the 1280 wide
        // screen.
        x += 130.0f;
        BikeRig::Step();
        EXPECT_TRUE(c.released(rig, *button)) << "a new control shows its released state";
        Touch(centre, Input::PointerAction::Down);
        EXPECT_TRUE(c.pressed(rig, *button));
        Touch(centre, Input::PointerAction::Up);
        EXPECT_TRUE(c.released(rig, *button));
    }
}

// The index starts at 2, still reads 2 while the finger is down, and becomes 3 on release over the
// control.
TEST_F(ControlButtonTest, GearControlsShiftOnTheClickNotOnThePress) {
    MakeButton(K::GearUp, {200.0f, 200.0f});
    MakeButton(K::GearDown, {400.0f, 200.0f});
    BikeRig::Step();
    Touch({200.0f, 200.0f}, Input::PointerAction::Down);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2);
    Touch({200.0f, 200.0f}, Input::PointerAction::Up);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 3);
    // A tenth of a second passes before the next shift, so it is not asked for in the frames right
    // after the first.
    BikeRig::StepSeconds(0.1f);
    Touch({400.0f, 200.0f}, Input::PointerAction::Down);
    Touch({400.0f, 200.0f}, Input::PointerAction::Up);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2);
    // A press that slides off the control before it lets go is no click.
    Touch({200.0f, 200.0f}, Input::PointerAction::Down);
    // The finger moves 300 up, well past the control's edge at 60. Its release then lands on no
    // control, and the gear has to stay at 2.
    Input::QueueTouch(0, Input::PointerAction::Move, {200.0f, 500.0f});
    BikeRig::Step();
    Touch({200.0f, 500.0f}, Input::PointerAction::Up);
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 2);
}

TEST_F(ControlButtonTest, TheLightControlTogglesTheLongBeamAndShowsItsState) {
    ControlButton* light = MakeButton(K::Light, {300.0f, 300.0f});
    BikeRig::Step();
    Touch({300.0f, 300.0f}, Input::PointerAction::Down);
    EXPECT_FALSE(rig.bike->lights.highBeamOn()) << "a press alone does nothing";
    Touch({300.0f, 300.0f}, Input::PointerAction::Up);
    EXPECT_TRUE(rig.bike->lights.highBeamOn());
    EXPECT_EQ(light->controlImage->sprite, enableSprite);
    // A second full click has to undo the first, for the beam and for the sprite, which shows that
    // the control toggles and does not merely switch on.
    Touch({300.0f, 300.0f}, Input::PointerAction::Down);
    Touch({300.0f, 300.0f}, Input::PointerAction::Up);
    EXPECT_FALSE(rig.bike->lights.highBeamOn());
    EXPECT_EQ(light->controlImage->sprite, disableSprite);
}

struct KeyCase {
    K kind;
    KeyCode key;
    // One check serves both halves of a key press: it must hold while the key is down and fail
    // once it is up.
    std::function<bool(const BikeRig&)> pressed;
};

// Left arrow appears twice because two keys, the arrow and A, work the same control. The look rows
// test only the sign of the camera's turn, since the touch test already pins the 45 degrees.
const KeyCase kKeys[] = {
    {K::LeftArrow, KeyCode::LeftArrow, [](const BikeRig& r) { return r.input().leftControlHeld; }},
    {K::LeftArrow, KeyCode::A, [](const BikeRig& r) { return r.input().leftControlHeld; }},
    {K::RightArrow, KeyCode::D, [](const BikeRig& r) { return r.input().rightControlHeld; }},
    {K::Throttle, KeyCode::W, [](const BikeRig& r) { return r.input().gasControlHeld; }},
    {K::Brake, KeyCode::DownArrow, [](const BikeRig& r) { return r.input().brakeControlHeld; }},
    {K::LookLeft, KeyCode::Z, [](const BikeRig& r) { return r.follow->lookYawTarget < 0.0f; }},
    {K::LookRight, KeyCode::C, [](const BikeRig& r) { return r.follow->lookYawTarget > 0.0f; }},
    {K::Horn, KeyCode::R, [](const BikeRig& r) { return r.bike->isHorning; }},
};

TEST_F(ControlButtonTest, EachControlsKeyPressesItExactlyAsATouchWould) {
    float x = 100.0f;
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(static_cast<int>(c.key));
        MakeButton(c.kind, {x, 400.0f});
        x += 130.0f;
        BikeRig::Step();
        // Like touches, key events are queued and take effect in the next frame, so the press and
        // the release each need their own step.
        Input::QueueKey(c.key, true);
        BikeRig::Step();
        EXPECT_TRUE(c.pressed(rig));
        Input::QueueKey(c.key, false);
        BikeRig::Step();
        EXPECT_FALSE(c.pressed(rig));
    }
}

// Down and up together must give one shift, from 2 to 3. Two shifts would mean that the key acted
// on the press as well as on the click.
TEST_F(ControlButtonTest, AGearKeyShiftsOnceAndAHiddenControlsKeyDoesNothing) {
    ControlButton* up = MakeButton(K::GearUp, {200.0f, 200.0f});
    BikeRig::Step();
    Input::QueueKey(KeyCode::E, true);
    BikeRig::Step();
    Input::QueueKey(KeyCode::E, false);
    BikeRig::Step();
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 3);
    // The wait comes before the second try, so a gear that stays at 3 is due to the hidden control
    // and not to a shift still under way.
    BikeRig::StepSeconds(0.1f);
    // The control is switched off but not destroyed, so its key must depend on the control being
    // active and not just on its existence.
    up->gameObject()->SetActive(false);
    Input::QueueKey(KeyCode::E, true);
    BikeRig::Step();
    Input::QueueKey(KeyCode::E, false);
    BikeRig::Step();
    EXPECT_EQ(rig.bike->drivetrain.gearIndex(), 3) << "the key of a hidden control is not pressed";
}

}  // namespace
}  // namespace game
