/*
 * Checks the size a rectangle gets from its parent, its own size and a width-over-height ratio.
 * The first test runs a table of modes, each on a new canvas. The second keeps one rectangle and
 * changes the ratio, the parent and the enabled state in turn, so its steps depend on their order.
 * Settings written to the fitter are read back from the rectangle after a layout update, which is
 * either a frame or a forced canvas update.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <gtest/gtest.h>

#include "support/UiFixture.h"

namespace {

using engine::AspectRatioFitter;
using engine::Vector2;
using Mode = engine::AspectRatioFitter::AspectMode;

class AspectRatioFitterTest : public testsupport::UiFixture {};

TEST_F(AspectRatioFitterTest, SizesTheRectangleToTheRatio) {
    struct Case {
        Mode mode;
        Vector2 parent;
        Vector2 own;  // the rectangle's size before
        float ratio;
        Vector2 expected;
    };
    // Fitting takes the largest rectangle of the ratio inside the parent, enveloping the smallest
    // that covers it. For 1080 x 1920 at 16:9 the full width gives a height of 1080 / (16 / 9) =
    // 607.5, which fits; enveloping keeps the height of 1920 and overflows to a width of about
    // 3413.
    const Case cases[] = {
        {Mode::FitInParent, {1920, 1080}, {10, 10}, 1.0f, {1080, 1080}},
        {Mode::FitInParent, {1080, 1920}, {10, 10}, 16.0f / 9.0f, {1080, 607.5f}},
        {Mode::FitInParent, {800, 600}, {10, 10}, 0.5f, {300, 600}},
        {Mode::EnvelopeParent, {800, 600}, {10, 10}, 1.0f, {800, 800}},
        {Mode::EnvelopeParent, {1080, 1920}, {10, 10}, 16.0f / 9.0f, {1920 * 16.0f / 9.0f, 1920}},
        {Mode::WidthControlsHeight, {800, 600}, {300, 10}, 1.5f, {300, 200}},
        {Mode::HeightControlsWidth, {800, 600}, {10, 200}, 2.0f, {400, 200}},
        {Mode::None, {800, 600}, {30, 40}, 2.0f, {30, 40}},
        {Mode::FitInParent, {800, 600}, {30, 40}, 0.0f, {30, 40}},  // no ratio: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.ratio);
        engine::Canvas* canvas = MakeCanvas();
        engine::RectTransform* parent = Box("Parent", canvas->transform(), {0.5f, 0.5f}, {0, 0}, c.parent);
        engine::RectTransform* rt = Box("Image", *parent, {0.5f, 0.5f}, {0, 0}, c.own);
        auto* fitter = rt->gameObject()->AddComponent<AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = c.ratio;
        Frame();
        // A tolerance, because ratios such as 16 / 9 have no exact float value.
        EXPECT_NEAR(rt->rect().width, c.expected.x, 0.01f);
        EXPECT_NEAR(rt->rect().height, c.expected.y, 0.01f);
        if ((c.mode == Mode::FitInParent || c.mode == Mode::EnvelopeParent) && c.ratio > 0.0f) {
            EXPECT_EQ(rt->rect().center(), (Vector2{0, 0})) << "centred on the parent";
        }
        engine::Object::Destroy(canvas->gameObject());
        Frame();
    }
}

TEST_F(AspectRatioFitterTest, TheFitFollowsTheParentAndTheRatio) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* parent = Box("Popup", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 500});
    engine::RectTransform* rt = Box("Picture", *parent, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* fitter = rt->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = Mode::FitInParent;
    fitter->aspectRatio = 1.0f;
    Frame();
    EXPECT_EQ(rt->rect().size(), (Vector2{500, 500}));
    // A picture of 600 x 300 arrives: the ratio is its width over its height.
    fitter->aspectRatio = 600.0f / 300.0f;
    // Lays out at once, without a frame. At ratio 2 the height of 500 allows a width of 1000, so
    // the picture fills the popup exactly.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->rect().size(), (Vector2{1000, 500}));
    // Now the width is the limit: 400 / 2 = 200, while the full height of 800 would need a width
    // of 1600.
    parent->SetSizeDelta({400, 800});
    Frame();
    EXPECT_EQ(rt->rect().size(), (Vector2{400, 200}));
    // Disabled, it sets nothing more: the rectangle keeps its anchors and the size beyond
    // them (0, -600), so it just stretches with the parent.
    fitter->SetEnabled(false);
    // A working fitter would give 800 x 400 here, so the height of 800 - 600 = 200 shows that it
    // no longer runs.
    parent->SetSizeDelta({800, 800});
    Frame();
    EXPECT_EQ(rt->rect().size(), (Vector2{800, 200}));
}

}  // namespace
