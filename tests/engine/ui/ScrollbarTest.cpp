#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "support/UiFixture.h"

namespace {

using engine::Input;
using engine::Scrollbar;
using Action = engine::Input::PointerAction;

// A horizontal bar 200 units long centred on (640, 360): its sliding area runs from x 540 to
// 740 and holds the handle.
class ScrollbarTest : public testsupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        engine::RectTransform* rt = Box("Scrollbar", canvas->transform(), {0, 0}, {640, 360}, {200, 20});
        AddImage(rt);
        bar = rt->gameObject()->AddComponent<Scrollbar>();
        engine::RectTransform* area = engine::RectTransform::Create("SlidingArea", rt);
        area->StretchToParent();
        handle = engine::RectTransform::Create("Handle", area);
        handle->StretchToParent();
        AddImage(handle);
        bar->handleRect = handle;
        bar->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    engine::Canvas* canvas = nullptr;
    Scrollbar* bar = nullptr;
    engine::RectTransform* handle = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, DragsMoveTheHandleWithThePointerAndStopAtBothEnds) {
    struct Case {
        const char* what;
        float size, start;
        int steps;
        float press;       // x of the press
        float pressed;     // value after the press
        float dragTo;      // x of the drag
        float dragged;     // value after it
    };
    const Case cases[] = {
        // The handle covers x 540..580; taken at 560, it keeps that grip.
        {"the handle dragged far past the end stops at 1", 0.2f, 0.0f, 0, 560, 0.0f, 900, 1.0f},
        {"and far past the start at 0", 0.2f, 1.0f, 0, 730, 1.0f, 100, 0.0f},
        // The track pressed at 0.6 of its length: the handle's middle goes there, (0.6 - 0.1) / 0.8.
        {"a press on the track brings the handle's middle to it", 0.2f, 0.0f, 0, 660, 0.625f, 700, 0.875f},
        {"in steps the value lands on a step", 0.2f, 0.0f, 5, 560, 0.0f, 640, 0.5f},
        {"a handle as long as the bar does not move", 1.0f, 0.3f, 0, 600, 0.3f, 700, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->SetSize(c.size);
        bar->numberOfSteps = c.steps;
        bar->SetValueWithoutNotify(c.start);
        Frame();
        Input::QueueTouch(0, Action::Down, {c.press, 360});
        Frame();
        EXPECT_NEAR(bar->value(), c.pressed, 1e-4f);
        Input::QueueTouch(0, Action::Move, {(c.press + c.dragTo) * 0.5f, 360});
        Frame();
        Input::QueueTouch(0, Action::Move, {c.dragTo, 360});
        Frame();
        Input::QueueTouch(0, Action::Up, {c.dragTo, 360});
        Frame();
        EXPECT_NEAR(bar->value(), c.dragged, 1e-4f);
        // The handle spans its share of the area at its place.
        const float startShare = bar->value() * (1.0f - bar->size());
        EXPECT_NEAR(handle->anchorMin().x, startShare, 1e-5f);
        EXPECT_NEAR(handle->anchorMax().x, startShare + bar->size(), 1e-5f);
        if (!heard.empty()) {
            EXPECT_EQ(heard.back(), bar->value());
        }
        heard.clear();
    }
}

TEST_F(ScrollbarTest, ATweenDrivesTheValueAndEveryStepIsHeard) {
    bar->SetSize(0.25f);
    auto tween = engine::Tweens::ScrollbarValue(bar, 1.0f, 0.4f);
    tween->SetEase(engine::Ease::Linear);
    Frames(2, 0.1f);  // the tween's first step reads the start, then 0.1 s of it
    EXPECT_GT(bar->value(), 0.0f);
    EXPECT_LT(bar->value(), 1.0f);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);
    ASSERT_GE(heard.size(), 3u);
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_GT(heard[i], heard[i - 1]);
    EXPECT_EQ(heard.back(), 1.0f);
}

TEST_F(ScrollbarTest, ASetWithoutNotifyCallsNothing) {
    bar->SetValueWithoutNotify(0.7f);
    bar->SetValue(0.7f);
    EXPECT_TRUE(heard.empty());
    bar->SetValue(2.0f);
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f}));
}

}  // namespace
