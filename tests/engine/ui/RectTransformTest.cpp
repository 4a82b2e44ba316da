/*
 * Checks how anchors, pivots, sizes and parents turn into places on the screen, and how positions
 * written from outside turn back into anchored positions. Rectangles are set up under a plain
 * canvas or one from ScaledCanvas(), then ScreenRect() reduces their world corners to a box that
 * ExpectRect() compares with numbers worked out by hand. World units serve as screen pixels
 * throughout, with the origin at the bottom left and y pointing up. Some checks measure straight
 * after a setter, others run Frame() first, because changes of screen or scaler are expected to
 * arrive with the next frame.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The upright box around all four corners. Taking the minimum and maximum keeps it right for
// turned or mirrored rectangles, for which corner 0 need not be the lowest or leftmost.
Rect ScreenRect(const RectTransform& rt) {
    Vector3 c[4];
    rt.GetWorldCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Sides are compared one by one, so a failure shows which is off. The default tolerance, a
// twentieth of a pixel, leaves room for float rounding in the scale.
void ExpectRect(const Rect& got, const Rect& want, float tol = 0.05f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

class RectTransformTest : public testsupport::UiFixture {
protected:
    engine::Canvas* ScaledCanvas() {
        engine::Canvas* c = MakeCanvas();
        auto* scaler = c->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = 0.5f;
        // Brings scale and size up to date now, since callers may read scaleFactor() or place
        // children without running a Frame(). The screen size therefore has to be set before this
        // method is called.
        engine::Canvas::ForceUpdateCanvases();
        return c;
    }
};

// Anchors, pivots and the scaler (1920 x 1080 reference, matching width and height halfway)
// at three window sizes: every element lands where its anchors say, in screen pixels.
TEST_F(RectTransformTest, AnchorsPivotsAndScalerGiveTheExpectedScreenRectangles) {
    struct Window {
        int w, h;
        float scale;  // pixels per canvas unit, worked out by hand
    };
    const std::vector<Window> windows = {
        {1920, 1080, 1.0f},
        {1280, 720, 2.0f / 3.0f},
        // Width ratio 4/3, height ratio 1: the log-space midpoint is sqrt(4/3).
        {2560, 1080, 1.1547005f},
    };
    struct Element {
        const char* name;
        // The size is a size delta: the full size where the two anchors coincide on an axis,
        // otherwise an amount added to the span between them, so -40 on a stretched axis means 40
        // units narrower.
        Vector2 anchorMin, anchorMax, pivot, position, size;
        // Expected rectangle from the window's width, height and scale.
        std::function<Rect(float W, float H, float s)> expected;
    };
    // Example for "pivot off centre" at 1280 x 720, scale 2/3: the pivot lies 40 units right of
    // the centre and a quarter of 80 into the width, so the left edge is 20 units, 13.3 pixels,
    // right of 640. The pivot is on the top edge, so the bottom is 60 units, 40 pixels, below 360.
    const std::vector<Element> elements = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
         [](float W, float H, float s) { return Rect{W / 2 - 100 * s, H / 2 - 50 * s, 200 * s, 100 * s}; }},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 50},
         [](float, float H, float s) { return Rect{20 * s, H - 70 * s, 100 * s, 50 * s}; }},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 80},
         [](float W, float, float s) { return Rect{W - 310 * s, 10 * s, 300 * s, 80 * s}; }},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1.0f}, {40, 0}, {80, 60},
         [](float W, float H, float s) { return Rect{W / 2 + 20 * s, H / 2 - 60 * s, 80 * s, 60 * s}; }},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 120},
         [](float W, float, float s) { return Rect{20 * s, 30 * s, W - 40 * s, 120 * s}; }},
        {"stretched over the right half", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         [](float W, float H, float) { return Rect{W / 2, 0, W / 2, H}; }},
    };
    for (const Window& win : windows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        SetScreen(win.w, win.h);
        engine::Canvas* canvas = ScaledCanvas();
        EXPECT_NEAR(canvas->scaleFactor(), win.scale, 1e-4f);
        for (const Element& e : elements) {
            SCOPED_TRACE(e.name);
            RectTransform* rt = RectTransform::Create(e.name, &canvas->transform());
            rt->SetAnchors(e.anchorMin, e.anchorMax);
            rt->SetPivot(e.pivot);
            rt->SetSizeDelta(e.size);
            // Written last, so whatever the earlier setters did to the position is overwritten.
            rt->SetAnchoredPosition(e.position);
            ExpectRect(ScreenRect(*rt), e.expected(static_cast<float>(win.w), static_cast<float>(win.h), win.scale));
        }
        // The Frame() that follows completes the removal, so the old canvas is gone before the
        // next window size is set.
        engine::Object::Destroy(canvas->gameObject());
        Frame();
    }
}

TEST_F(RectTransformTest, ScreenSizeChangesReachStretchedDescendants) {
    engine::Canvas* canvas = ScaledCanvas();
    RectTransform* bar = RectTransform::Create("Bar", &canvas->transform());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 100});
    RectTransform* marker = Box("Marker", *bar, {1, 0.5f}, {-10, 0}, {20, 20});
    // Lays the tree out at the starting size first, so that the sizes below reach it as changes.
    Frame();
    SetScreen(1920, 1080);
    Frame();
    // The bar hangs from the top edge, 100 high, so its middle is at y 1030. The marker's centre
    // is 10 in from the right end: x 1900 to 1920, y 1020 to 1040.
    ExpectRect(ScreenRect(*marker), {1920 - 20, 1080 - 60, 20, 20});
    // The width follows the window; the canvas's scale keeps the height.
    SetScreen(3840, 1080);
    Frame();
    // Width ratio 2 and height ratio 1, matched halfway, give the square root of 2.
    const float s = std::sqrt(2.0f);
    ExpectRect(ScreenRect(*marker), {3840 - 20 * s, 1080 - 60 * s, 20 * s, 20 * s}, 0.1f);
}

// A root canvas laid out in one frame covers the screen again in the next whatever changed
// in between: its own rectangle, the objects above it, the screen, its scaler, or the canvas
// above it that made it a nested one.
TEST_F(RectTransformTest, RootCanvasCoversTheScreenAgainAfterAnyChange) {
    struct Parts {
        engine::Canvas* outer;  // the canvas's parent, switched off unless a case turns it on
        engine::Canvas* canvas;
        engine::CanvasScaler* scaler;
    };
    struct Case {
        const char* what;
        // The first runs before the canvas is laid out and may be null; the second runs after two
        // frames and is called without a check, so a case has to supply it.
        std::function<void(Parts&)> before, change;
        Vector2 screen;
        float scale;
    };
    const float fit = 2.0f / 3.0f;  // 1280 x 720 for the 1920 x 1080 reference
    // Scales follow from the screen over the reference: 640 x 360 gives 1280 / 640 = 2, and
    // without a working scaler the scale is 1. In the taller-screen case the width alone decides,
    // 1280 / 1920 = 2/3; matching halfway would give about 0.795.
    const std::vector<Case> cases = {
        {"size written", nullptr, [](Parts& p) { p.canvas->rectTransform()->SetSizeDelta({10, 10}); }, {1280, 720},
         fit},
        {"anchors and pivot written", nullptr,
         [](Parts& p) {
             p.canvas->rectTransform()->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
             p.canvas->rectTransform()->SetPivot({0, 0});
         },
         {1280, 720}, fit},
        {"moved", nullptr, [](Parts& p) { p.canvas->transform().SetPosition({5, 5, 0}); }, {1280, 720}, fit},
        {"scaled and turned", nullptr,
         [](Parts& p) {
             p.canvas->transform().SetLocalScale({2, 2, 1});
             p.canvas->transform().SetLocalRotation(engine::Quaternion::Euler({0, 0, 30}));
         },
         {1280, 720}, fit},
        {"object above moved", nullptr, [](Parts& p) { p.outer->transform().SetPosition({100, 50, 0}); },
         {1280, 720}, fit},
        {"screen taller, scale kept by the width", [](Parts& p) { p.scaler->matchWidthOrHeight = 0.0f; },
         [](Parts&) { SetScreen(1280, 1024); }, {1280, 1024}, fit},
        {"reference resolution changed", nullptr, [](Parts& p) { p.scaler->referenceResolution = {640, 360}; },
         {1280, 720}, 2.0f},
        {"scaler switched off", nullptr, [](Parts& p) { p.scaler->SetEnabled(false); }, {1280, 720}, 1.0f},
        {"scaler destroyed", nullptr, [](Parts& p) { engine::Object::Destroy(p.scaler); }, {1280, 720}, 1.0f},
        {"canvas above switched off", [](Parts& p) { p.outer->SetEnabled(true); },
         [](Parts& p) { p.outer->SetEnabled(false); }, {1280, 720}, fit},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::ResetEngineState();
        SetScreen(1280, 720);
        Parts p{MakeCanvas("Outer"), nullptr, nullptr};
        // With the outer canvas off, the inner one counts as a root although it has a parent.
        p.outer->SetEnabled(false);
        p.canvas = ScaledCanvas();
        p.canvas->transform().SetParent(&p.outer->transform(), false);
        p.scaler = p.canvas->gameObject()->GetComponent<engine::CanvasScaler>();
        if (k.before) k.before(p);
        Frames(2);
        // A change may destroy the scaler, so p.scaler must not be used from here on.
        k.change(p);
        // A single frame has to be enough to restore the root canvas.
        Frame();
        const RectTransform& rt = *p.canvas->rectTransform();
        ExpectRect(ScreenRect(rt), {0, 0, k.screen.x, k.screen.y});
        EXPECT_NEAR(rt.localScale().x, k.scale, 1e-4f);
        EXPECT_NEAR(p.canvas->scaleFactor(), k.scale, 1e-4f);
    }
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceOrTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* left = Box("Left", canvas->transform(), {0, 0}, {100, 100}, {200, 200}, {0, 0});
    RectTransform* right = Box("Right", canvas->transform(), {1, 1}, {-300, -300}, {200, 200}, {0, 0});
    // Right's pivot is its lower-left corner, at (980, 420) on screen, so doubling makes it reach
    // 400 pixels up and to the right from there.
    right->SetLocalScale({2, 2, 1});
    RectTransform* item = Box("Item", *left, {0.5f, 0.5f}, {10, 20}, {40, 40});
    const Rect before = ScreenRect(*item);

    ASSERT_TRUE(item->SetParent(right, true));
    ExpectRect(ScreenRect(*item), before);
    // Inside the doubled parent: half scale, and the anchored position that puts the centre
    // back at (210, 220) on screen: ((210 - 980) / 2, (220 - 420) / 2) from the parent's
    // pivot, less the parent's middle (100, 100).
    EXPECT_NEAR(item->localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(item->anchoredPosition().x, -485.0f, 1e-3f);
    EXPECT_NEAR(item->anchoredPosition().y, -200.0f, 1e-3f);

    ASSERT_TRUE(item->SetParent(left, false));
    // The move back kept local values, including the half scale from the first move, so scale and
    // position are put back by hand before the second half of the test.
    item->SetLocalScale({1, 1, 1});
    item->SetAnchoredPosition({10, 20});
    ASSERT_TRUE(item->SetParent(right, false));
    // Local values kept: the same anchored position in the new parent.
    EXPECT_EQ(item->anchoredPosition(), (Vector2{10, 20}));
    // In Right's units the lower-left corner is the middle, 100, plus the anchored position, less
    // half the item's size: (90, 100). Doubled and added to (980, 420), that is (1160, 620), and
    // the size 40 becomes 80.
    ExpectRect(ScreenRect(*item), {1280 - 300 + 2 * (100 + 10 - 20), 720 - 300 + 2 * (100 + 20 - 20), 80, 80});
}

TEST_F(RectTransformTest, PositionsSetFromOutsideWriteTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box("Item", canvas->transform(), {0, 0}, {0, 0}, {50, 50}, {0, 0});
    rt->SetLocalPosition({-600, -300, 0});  // local space of the canvas: its centre is the origin
    // The anchor is the canvas's lower-left corner, (-640, -360) in its local space, so -600 and
    // -300 lie 40 and 60 from it.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 60}));
    rt->SetPosition({300, 200, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{300, 200}));
    // The pivot moves the rectangle around the same anchored point.
    rt->SetPivot({1, 1});
    ExpectRect(ScreenRect(*rt), {250, 150, 50, 50});
    // The offsets move one corner and leave the opposite one: first the rectangle runs from (0, 0)
    // to (300, 200), then its upper-right corner drops to (100, 40).
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({100, 40});
    ExpectRect(ScreenRect(*rt), {0, 0, 100, 40});
}

// A copy (and whatever sits below it) reacts to outside moves as the original does.
TEST_F(RectTransformTest, CopiedRectanglesAlsoTakeOutsideMovesIntoTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* original = Box("Item", canvas->transform(), {0, 0}, {0, 0}, {50, 50}, {0, 0});
    Box("Inner", *original, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    struct Case {
        const char* what;
        bool copy;
        bool inner;
    };
    for (const Case c : {Case{"original", false, false}, Case{"copy", true, false}, Case{"inside the copy", true, true}}) {
        SCOPED_TRACE(c.what);
        engine::Object* item = c.copy ? engine::Object::Instantiate(original->gameObject(), &canvas->transform())
                                      : original->gameObject();
        engine::Object* target = c.inner ? item->transform().GetChild(0)->gameObject() : item;
        auto* rt = target->GetComponent<RectTransform>();
        // A copy has to bring its own RectTransform; the lines below would otherwise use a null
        // pointer.
        ASSERT_NE(rt, nullptr);
        rt->SetLocalPosition({-600, -300, 0});
        // The inner item's anchor and its parent's pivot are the same corner, so local and
        // anchored positions agree. Directly under the canvas they differ by half the screen: -600
        // + 640 = 40 and -300 + 360 = 60.
        const Vector2 expected = c.inner ? Vector2{-600, -300} : Vector2{40, 60};
        EXPECT_EQ(rt->anchoredPosition(), expected);
    }
}

TEST_F(RectTransformTest, RotatedAndScaledRectanglesMapScreenPointsBack) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box("Needle", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 20}, {0, 0.5f});
    rt->SetLocalEulerAngles({0, 0, 90});
    rt->SetLocalScale({1.5f, 1, 1});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Turned a quarter up from the screen's centre: its far end is 300 pixels above it.
    EXPECT_NEAR(c[2].x, 640 - 10, 1e-3f);
    EXPECT_NEAR(c[2].y, 360 + 300, 1e-3f);
    // The turned rectangle covers x 630 to 650 and y 360 to 660. The third probe misses it to the
    // right and the fourth lies just below the pivot end.
    const struct {
        Vector2 screen;
        bool inside;
    } probes[] = {{{640, 600}, true}, {{645, 400}, true}, {{660, 500}, false}, {{640, 340}, false}};
    for (const auto& p : probes) {
        EXPECT_EQ(rt->ContainsScreenPoint(p.screen), p.inside) << p.screen.x << "," << p.screen.y;
        Vector2 local;
        // The mapping has to succeed for points outside the rectangle too. Screen (645, 400) is 40
        // up and 5 right of the pivot, so local x is 40 / 1.5 = 26.7 and local y is -5.
        ASSERT_TRUE(rt->ScreenPointToLocal(p.screen, local));
        const Vector3 viaTransform = rt->InverseTransformPoint({p.screen.x, p.screen.y, 0});
        EXPECT_NEAR(local.x, viaTransform.x, 1e-3f);
        EXPECT_NEAR(local.y, viaTransform.y, 1e-3f);
    }
    // Edge-on (a quarter turn about y) it covers no screen point.
    rt->SetLocalEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(rt->ScreenPointToLocal({640, 360}, local));
}

}  // namespace
