/*
 * Checks how queued touches, mouse moves and keys become enter, press, click and drag events on
 * the controls of a canvas. Input is queued first and takes effect in the next frame; the tests
 * then compare the events that frame delivered, or the state and click count of buttons. Recording
 * controls write into one journal shared by the fixture, so the order of events between controls
 * is checked too. Keys reach buttons through shortcuts and are held to the same obstacles as
 * pointers. The last test covers which event system object is current and whose settings apply.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/PointerHandler.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerEvent;
using engine::PointerEventData;
using engine::Vector2;
using Action = engine::Input::PointerAction;

// Writes every pointer event it takes as "<object> <event> <pointer>".
class Recorder : public engine::Component, public engine::PointerHandler {
public:
    // Takes every event listed here unless a test narrows it; a control that leaves out the press
    // lets a button inside it be pressed without logging anything itself.
    std::uint32_t mask = PointerEvent::Enter | PointerEvent::Exit | PointerEvent::Down | PointerEvent::Up |
                         PointerEvent::Click | PointerEvent::BeginDrag | PointerEvent::Drag | PointerEvent::EndDrag;
    // Not owned, and to be set before the first event arrives, since Log uses it without a null
    // check.
    std::vector<std::string>* journal = nullptr;
    std::uint32_t HandledPointerEvents() const override { return mask; }
    void OnPointerEnter(PointerEventData& e) override { Log("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Log("down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Log("begin", e); }
    void OnDrag(PointerEventData& e) override {
        Log("drag", e);
        // Sums the deltas, so a test can compare the whole path with the distance the finger
        // moved.
        dragged += e.delta;
    }
    void OnEndDrag(PointerEventData& e) override { Log("end", e); }
    Vector2 dragged;

private:
    void Log(const char* what, const PointerEventData& e) {
        // Gives entries such as "A enter 0", which the tests compare as whole strings.
        journal->push_back(gameObject()->name() + " " + what + " " + std::to_string(e.pointerId));
    }
};

class EventSystemTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the canvas is made in it.
        UiFixture::SetUp();
        canvas = MakeCanvas();
    }
    Recorder* Control(const char* name, Vector2 centre, Vector2 size = {100, 100}) {
        // Anchored to the corner at (0, 0), so the centre is in the same coordinates as the
        // touches: a control of the default size at (200, 200) takes touches from 150 to 250 on
        // both axes.
        engine::RectTransform* rt = Box(name, canvas->transform(), {0, 0}, centre, size);
        // The image gives the control something for the pointer to hit.
        AddImage(rt);
        auto* r = rt->gameObject()->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }
    // Runs one frame and returns the events it delivered.
    std::vector<std::string> Step() {
        // Cleared before the frame, so events of earlier steps don't mix in. The result is a copy,
        // which the next step leaves alone.
        journal.clear();
        Frame();
        return journal;
    }
    using Events = std::vector<std::string>;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, PressHoldAndRelease) {
    Control("A", {200, 200});
    Input::QueueTouch(0, Action::Down, {210, 190});
    EXPECT_EQ(Step(), (Events{"A enter 0", "A down 0"}));
    // The pointer can be looked up while the finger is down; once it lifts, the lookup gives null.
    ASSERT_NE(engine::EventSystem::Pointer(0), nullptr);
    EXPECT_EQ(engine::EventSystem::Pointer(0)->pressPosition, (Vector2{210, 190}));
    EXPECT_EQ(Step(), Events{});
    Input::QueueTouch(0, Action::Move, {215, 195});  // small moves are no drag
    EXPECT_EQ(Step(), Events{});
    Input::QueueTouch(0, Action::Up, {215, 195});
    // A finger that lifts is gone, so the control gets an exit even though the touch ended inside
    // it.
    EXPECT_EQ(Step(), (Events{"A up 0", "A click 0", "A exit 0"}));
    EXPECT_EQ(engine::EventSystem::Pointer(0), nullptr);
    // Dragged off the control and released there: up and the end of the drag, no click.
    Input::QueueTouch(0, Action::Down, {200, 200});
    Step();
    Input::QueueTouch(0, Action::Move, {400, 400});
    // One large move gives the start of the drag and its first step in the same frame. The exit
    // comes first, so none follows at release.
    EXPECT_EQ(Step(), (Events{"A exit 0", "A begin 0", "A drag 0"}));
    Input::QueueTouch(0, Action::Up, {400, 400});
    EXPECT_EQ(Step(), (Events{"A up 0", "A end 0"}));
}

TEST_F(EventSystemTest, TwoPointersAtOnceHoldAndSteerIndependently) {
    Control("Throttle", {1100, 100});
    // Spans x 80 to 320 and y 30 to 270, so the whole drag below stays on the wheel.
    Recorder* wheel = Control("Wheel", {200, 150}, {240, 240});
    Input::QueueTouch(0, Action::Down, {1100, 100});
    EXPECT_EQ(Step(), (Events{"Throttle enter 0", "Throttle down 0"}));
    Input::QueueTouch(1, Action::Down, {200, 150});
    EXPECT_EQ(Step(), (Events{"Wheel enter 1", "Wheel down 1"}));
    Input::QueueTouch(1, Action::Move, {240, 150});
    EXPECT_EQ(Step(), (Events{"Wheel begin 1", "Wheel drag 1"}));
    Input::QueueTouch(1, Action::Move, {260, 160});
    EXPECT_EQ(Step(), (Events{"Wheel drag 1"}));
    // The first drag step already holds the full way from the press: (40, 0) + (20, 10) = (60,
    // 10).
    EXPECT_EQ(wheel->dragged, (Vector2{60, 10}));
    // The first finger was never disturbed; lifting the second ends only its drag.
    Input::QueueTouch(1, Action::Up, {260, 160});
    // A drag doesn't cancel the click when the same control takes both and the finger lifts over
    // it. The click comes before the end of the drag.
    EXPECT_EQ(Step(), (Events{"Wheel up 1", "Wheel click 1", "Wheel end 1", "Wheel exit 1"}));
    EXPECT_NE(engine::EventSystem::Pointer(0), nullptr);
    Input::QueueTouch(0, Action::Up, {1100, 100});
    EXPECT_EQ(Step(), (Events{"Throttle up 0", "Throttle click 0", "Throttle exit 0"}));
}

TEST_F(EventSystemTest, DragFromOneButtonOntoAnotherClicksNeither) {
    int clicksA = 0, clicksB = 0;
    engine::Button* a = AddButton(Box("A", canvas->transform(), {0, 0}, {200, 200}, {100, 100}), &clicksA);
    engine::Button* b = AddButton(Box("B", canvas->transform(), {0, 0}, {400, 200}, {100, 100}), &clicksB);
    Input::QueueTouch(0, Action::Down, {200, 200});
    Frame();
    EXPECT_TRUE(a->isPressed());
    Input::QueueTouch(0, Action::Move, {400, 200});
    Frame();
    // Still pressed (buttons do not drag), highlighted B is not pressed by the passing finger.
    EXPECT_TRUE(a->isPressed());
    EXPECT_FALSE(b->isPressed());
    // Hover follows the finger, while the press stays with the button it began on; a click needs
    // both on the same button.
    EXPECT_TRUE(b->isHovered());
    Input::QueueTouch(0, Action::Up, {400, 200});
    Frame();
    EXPECT_FALSE(a->isPressed());
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
}

TEST_F(EventSystemTest, DraggingAScrollableParentReleasesTheButtonPressedInside) {
    Recorder* list = Control("List", {300, 300}, {400, 400});
    // Without Down or Click in the mask, the list leaves the press to the button and takes just
    // the drag.
    list->mask = PointerEvent::BeginDrag | PointerEvent::Drag | PointerEvent::EndDrag;
    int clicks = 0;
    engine::RectTransform* itemRect = Box("Item", list->transform(), {0.5f, 0.5f}, {0, 0}, {100, 60});
    engine::Button* item = AddButton(itemRect, &clicks);
    Input::QueueTouch(0, Action::Down, {300, 300});
    EXPECT_EQ(Step(), Events{});
    EXPECT_TRUE(item->isPressed());
    // The button takes no drags, so the drag goes to the list around it, and the button loses its
    // press at that moment.
    Input::QueueTouch(0, Action::Move, {300, 330});
    EXPECT_EQ(Step(), (Events{"List begin 0", "List drag 0"}));
    EXPECT_FALSE(item->isPressed());
    // Both inputs are handled in one frame, in the order queued. The item spans y 270 to 330, so
    // the finger lifts over it again; there is no click because the press was already dropped.
    Input::QueueTouch(0, Action::Move, {300, 310});
    Input::QueueTouch(0, Action::Up, {300, 310});
    EXPECT_EQ(Step(), (Events{"List drag 0", "List end 0"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, KeyShortcutHeldWhileAPointerPressesAnotherControl) {
    int brakeClicks = 0, hornClicks = 0;
    engine::Button* brake = AddButton(Box("Brake", canvas->transform(), {0, 0}, {100, 100}, {120, 120}), &brakeClicks);
    // While the key is down it holds the button as a finger would, apart from any pointer.
    brake->gameObject()->AddComponent<engine::KeyShortcut>()->key = KeyCode::S;
    engine::Button* horn = AddButton(Box("Horn", canvas->transform(), {0, 0}, {600, 100}, {120, 120}), &hornClicks);

    Input::QueueKey(KeyCode::S, true);
    Frame();
    EXPECT_TRUE(brake->isPressed());
    Input::QueueTouch(0, Action::Down, {600, 100});
    Frame();
    EXPECT_TRUE(horn->isPressed());
    EXPECT_TRUE(brake->isPressed());
    Input::QueueTouch(0, Action::Up, {600, 100});
    Frame();
    EXPECT_EQ(hornClicks, 1);
    // Lifting the finger ends the press on the horn alone; the brake is held by its key and clicks
    // when that key goes up.
    EXPECT_TRUE(brake->isPressed());
    EXPECT_EQ(brakeClicks, 0);
    Input::QueueKey(KeyCode::S, false);
    Frame();
    EXPECT_FALSE(brake->isPressed());
    EXPECT_EQ(brakeClicks, 1);
    // A tap within one frame is a click too.
    Input::QueueKey(KeyCode::S, true);
    Input::QueueKey(KeyCode::S, false);
    Frame();
    EXPECT_EQ(brakeClicks, 2);
}

TEST_F(EventSystemTest, KeyShortcutIsStoppedByWhatWouldStopAPointer) {
    int clicks = 0;
    engine::Button* pause = AddButton(Box("Pause", canvas->transform(), {0, 0}, {100, 100}, {120, 120}), &clicks);
    pause->gameObject()->AddComponent<engine::KeyShortcut>()->key = KeyCode::P;
    const struct Case {
        const char* name;
        // These capture the test's locals by reference, so they must run before the test returns.
        std::function<void()> cover, uncover;
    } cases[] = {
        {"a full-screen blocker above it",
         [&] {
             // Made after the button under the same parent, so it lies above it. A clear colour
             // makes no difference: what blocks is the rectangle, not what is seen.
             auto* blocker = AddImage(Box("Blocker", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1280, 720}), engine::Color::Clear());
             (void)blocker;
         },
         [&] { engine::Object::Destroy(engine::Object::Find("Blocker")); }},
        {"the control not interactable", [&] { pause->interactable = false; }, [&] { pause->interactable = true; }},
        {"the control's object hidden", [&] { pause->gameObject()->SetActive(false); }, [&] { pause->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.cover();
        // Runs before the key goes down, so the obstacle is already in place when the press is
        // tried.
        Frame();
        Input::QueueKey(KeyCode::P, true);
        Frame();
        Input::QueueKey(KeyCode::P, false);
        Frame();
        EXPECT_EQ(clicks, 0);
        c.uncover();
        Frame();
        // The same key must work again once the obstacle is gone, which shows that the obstacle,
        // and not a broken shortcut, stopped the first press.
        Input::QueueKey(KeyCode::P, true);
        Frame();
        Input::QueueKey(KeyCode::P, false);
        Frame();
        EXPECT_EQ(clicks, 1);
        // Each case expects a count from zero, so the click just made must not carry over.
        clicks = 0;
    }
}

TEST_F(EventSystemTest, ControlHiddenWhilePressedIsReleasedWithoutAClick) {
    int clicks = 0;
    engine::Button* b = AddButton(Box("B", canvas->transform(), {0, 0}, {200, 200}, {100, 100}), &clicks);
    b->gameObject()->AddComponent<engine::KeyShortcut>()->key = KeyCode::Space;
    Input::QueueKey(KeyCode::Space, true);
    Frame();
    ASSERT_TRUE(b->isPressed());
    b->gameObject()->SetActive(false);
    // A frame passes while the object is hidden, and the press ends in it. The key is still down
    // when the button returns, and letting it go must not finish the old press.
    Frame();
    b->gameObject()->SetActive(true);
    Input::QueueKey(KeyCode::Space, false);
    Frame();
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PointerOverUiFollowsRaycastTargets) {
    Control("Panel", {300, 300}, {200, 200});
    // The panel spans 200 to 400 on both axes: touch 3 is on it and the mouse at (900, 600) is
    // not. Without an argument the question is about the mouse.
    Input::QueueTouch(3, Action::Down, {300, 300});
    Input::QueueMouseMove({900, 600});
    Frame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(3));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI());
    Input::QueueMouseMove({250, 250});
    Frame();
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI());
    // An id that no pointer has counts as not over the UI.
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUI(7));
}

}  // namespace

namespace {

class EventSystemObjectTest : public testsupport::UiFixture {};

TEST_F(EventSystemObjectTest, APopupBringsItsOwnEventSystemFromATemplateWhenTheSceneHasNone) {
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    // Pointers are routed without one, with the default settings.
    engine::Canvas* canvas = MakeCanvas();
    int clicks = 0;
    AddButton(Box("Button", canvas->transform(), {0, 0}, {200, 200}, {100, 100}), &clicks);
    Input::QueueTouch(0, Action::Down, {200, 200});
    Frame();
    Input::QueueTouch(0, Action::Up, {200, 200});
    Frame();
    EXPECT_EQ(clicks, 1);

    engine::Templates::Register("UI/EventSystem", [](engine::Object& root) {
        // Runs on the new object each time the template is instantiated by name.
        root.AddComponent<engine::EventSystem>()->pixelDragThreshold = 40.0f;
    });
    engine::Object* popup = engine::Object::Create("Popup");
    // Made under the popup, so it is destroyed with it; the check avoids a second event system
    // where the scene already has one.
    if (engine::EventSystem::current() == nullptr) engine::Object::Instantiate("UI/EventSystem", &popup->transform());
    engine::EventSystem* made = engine::EventSystem::current();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &popup->transform());
    // Its settings are the ones used: a move of 30 pixels is no drag any more.
    auto* recorder = AddImage(Box("Dragged", canvas->transform(), {0, 0}, {600, 200}, {100, 100}))
                         ->gameObject()
                         ->AddComponent<Recorder>();
    std::vector<std::string> journal;
    recorder->journal = &journal;
    Input::QueueTouch(0, Action::Down, {600, 200});
    Frame();
    Input::QueueTouch(0, Action::Move, {630, 200});
    Frame();
    // Counts just the start of a drag, because the journal also holds the enter and the press.
    // With the default settings a move of 30 pixels does start one, as the scrollable list test
    // shows.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Dragged begin 0"), 0);
    // Ends the touch, so no pointer is still down when event systems are copied and destroyed
    // below.
    Input::QueueTouch(0, Action::Up, {630, 200});
    Frame();
    // A copy is an event system too; the first enabled one stays current.
    engine::Object* copy = engine::Object::Instantiate(made->gameObject());
    ASSERT_NE(copy, nullptr);
    // The copy carries the threshold set by the template, though it was made from the object and
    // not by name.
    EXPECT_EQ(copy->GetComponent<engine::EventSystem>()->pixelDragThreshold, 40.0f);
    EXPECT_EQ(engine::EventSystem::current(), made);
    // The popup gone, the copy is the scene's.
    engine::Object::Destroy(popup);
    Frame();
    EXPECT_EQ(engine::EventSystem::current(), copy->GetComponent<engine::EventSystem>());
    copy->SetActive(false);
    // Hiding the object takes effect at once, with no frame in between, and no other event system
    // is left to take over.
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

}  // namespace
