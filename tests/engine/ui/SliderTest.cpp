/*
 * Drives a slider by pointer and by direct sets, then checks its value, the anchors of its fill
 * and handle, and the notifications it sends. Each test builds its own slider with Make before
 * anything else. Pointer input is queued and a frame is run at once, so the value can be read as
 * soon as the helper returns. The listener added by Make records into heard, and the table tests
 * call Clear after each case so that the next one starts with an empty record.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::Slider;
using engine::Vector2;
using Action = engine::Input::PointerAction;

// A slider 200 units long centred on (640, 360): its track runs from x 540 to 740, with a fill
// and a 20-unit handle that slide over the whole track.
class SliderTest : public testsupport::UiFixture {
protected:
    // Overwrites the fixture's pointers, so a test that builds several sliders calls Clear between
    // them.
    Slider* Make(Slider::Direction direction = Slider::Direction::LeftToRight) {
        canvas = MakeCanvas();
        engine::RectTransform* rt = Box("Slider", canvas->transform(), {0, 0}, {640, 360}, {200, 30});
        AddImage(rt);  // the track: what the pointer hits
        slider = rt->gameObject()->AddComponent<Slider>();
        slider->direction = direction;
        engine::RectTransform* fillArea = engine::RectTransform::Create("FillArea", rt);
        fillArea->StretchToParent();
        fill = engine::RectTransform::Create("Fill", fillArea);
        fill->StretchToParent();
        // The fill lies over part of the track. Kept out of pointer hits, it leaves a press there
        // to the track's image.
        AddImage(fill)->raycastTarget = false;
        engine::RectTransform* slide = engine::RectTransform::Create("HandleSlideArea", rt);
        slide->StretchToParent();
        // The anchor's 0.5 in y centres the handle across a horizontal track. The slider moves the
        // anchor along its own axis and leaves the other one as set here.
        handle = Box("Handle", *slide, {0, 0.5f}, {0, 0}, {20, 40});
        AddImage(handle);
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        return slider;
    }
    // Only x varies: y stays at 360, the slider's middle, so these helpers suit horizontal
    // sliders.
    void Press(float x) {
        Input::QueueTouch(0, Action::Down, {x, 360});
        Frame();
    }
    void DragTo(float x) {
        Input::QueueTouch(0, Action::Move, {x, 360});
        Frame();
    }
    void Release(float x) {
        Input::QueueTouch(0, Action::Up, {x, 360});
        Frame();
    }

    // Takes the slider away, for the next case.
    void Clear() {
        // The pointers keep their old values until the next Make. The record is emptied after the
        // frame, so nothing heard during it counts for the next case.
        engine::Object::Destroy(canvas->gameObject());
        Frame();
        heard.clear();
    }

    engine::Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, PointerSetsTheValueWithinTheRange) {
    struct Case {
        const char* what;
        float min, max;
        bool whole;
        Slider::Direction direction;
        float start;    // value before the press
        float press;    // x of the press
        float dragTo;   // x of the drag (the press's x: no drag)
        float pressed;  // value after the press
        float dragged;  // value after the drag
    };
    using D = Slider::Direction;
    // On the track a press gives (x - 540) / 200 of the range: 700 in 10..20 is 0.8, so 18, and
    // 606 in 0..10 is 3.3, which snaps to 3. Right to left it is (740 - x) / 200, so 590 gives
    // 0.75. In the last case the handle covers 630..650: taken at 645, 5 right of its middle, and
    // dragged to 665, its middle lands on 660, which is 0.6.
    const Case cases[] = {
        {"a press on the track jumps there; a drag past the end stops at the maximum", 0, 1, false, D::LeftToRight, 0.2f,
         640, 900, 0.5f, 1.0f},
        {"a drag past the start stops at the minimum", 10, 20, false, D::LeftToRight, 15, 700, 100, 18, 10},
        {"whole numbers snap on the press and on the drag", 0, 10, true, D::LeftToRight, 0, 606, 694, 3, 8},
        {"a reversed slider counts from the right", 0, 1, false, D::RightToLeft, 0, 590, 740, 0.75f, 0.0f},
        {"a range across zero in whole numbers stops at both ends", -5, 5, true, D::LeftToRight, 0, 541, 2000, -5, 5},
        {"a press on the handle takes it where it is and drags it from there", 0, 1, false, D::LeftToRight, 0.5f, 645,
         665, 0.5f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.direction);
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The range is set before the value, so that a start such as 15 is taken against 10..20
        // and not against the range a new slider has.
        slider->SetValueWithoutNotify(c.start);
        Frame();
        Press(c.press);
        EXPECT_NEAR(slider->value(), c.pressed, 1e-4f);
        if (c.dragTo != c.press) {
            // The drag takes two moves, from 640 by way of 770 to 900 in the first case, so the
            // value is also updated on the way.
            DragTo(c.press + (c.dragTo - c.press) * 0.5f);
            DragTo(c.dragTo);
        }
        EXPECT_NEAR(slider->value(), c.dragged, 1e-4f);
        Release(c.dragTo);
        EXPECT_NEAR(slider->value(), c.dragged, 1e-4f) << "the release keeps it";
        // Every change was heard once, and only changes were heard.
        for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]);
        // back() on an empty vector is undefined, hence the guard.
        if (!heard.empty()) {
            EXPECT_EQ(heard.back(), slider->value());
        }
        Clear();
    }
}

TEST_F(SliderTest, TheFillAndTheHandleFollowTheValue) {
    struct Case {
        Slider::Direction direction;
        float value;
        Vector2 fillMin, fillMax, handleAnchor;
    };
    using D = Slider::Direction;
    // Right to left, the fill hangs on the right end: 0.25 spans 0.75..1 and puts the handle at 1
    // - 0.25.
    const Case cases[] = {
        {D::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0.5f}},
        {D::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0.5f}},
        {D::BottomToTop, 0.6f, {0, 0}, {1, 0.6f}, {0, 0.6f}},
    };
    for (const Case& c : cases) {
        Make(c.direction);
        slider->SetValue(c.value);
        // No frame is run in between: SetValue itself has to move the anchors.
        EXPECT_EQ(fill->anchorMin(), c.fillMin);
        EXPECT_EQ(fill->anchorMax(), c.fillMax);
        EXPECT_EQ(handle->anchorMin(), c.handleAnchor);
        EXPECT_EQ(handle->anchorMax(), c.handleAnchor);
        Clear();
    }
}

TEST_F(SliderTest, ASetWithoutNotifyCallsNothingAndASetOfTheSameValueNeither) {
    Make();
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(33.7f);
    EXPECT_EQ(slider->value(), 34);
    EXPECT_TRUE(heard.empty());
    slider->SetValue(34.2f);  // snaps to what it is already
    EXPECT_TRUE(heard.empty());
    slider->SetValue(150);
    // The listener is given the clamped 100, not the 150 that was asked for.
    EXPECT_EQ(heard, (std::vector<float>{100}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    Make();
    slider->SetValueWithoutNotify(0.5f);
    slider->interactable = false;
    Frame();
    // On a working slider 560 would give 0.1 and 720 would give 0.9, so either one would show
    // against 0.5.
    Press(560);
    DragTo(720);
    Release(720);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
