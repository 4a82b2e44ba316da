/*
 * Checks each listed easing curve at its start, middle and end, and with input outside 0 to 1. A
 * separate case samples the out-back curve to find how far it overshoots.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Ease;
using engine::Easing;

TEST(EasingTest, StandardCurvesAtStartMiddleAndEnd) {
    // An In curve and its Out partner mirror each other, so their middles add up to 1: 0.25 and
    // 0.75 for quad, -0.0876975 and 1.0876975 for back. The InOut curves all cross 0.5.
    const struct Case {
        const char* name;
        Ease ease;
        float middle;  // value at t = 0.5, worked out from each curve's formula
    } cases[] = {
        {"Linear", Ease::Linear, 0.5f},
        {"InQuad", Ease::InQuad, 0.25f},           {"OutQuad", Ease::OutQuad, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.5f},      {"InCubic", Ease::InCubic, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.875f},      {"InOutCubic", Ease::InOutCubic, 0.5f},
        {"InQuart", Ease::InQuart, 0.0625f},       {"OutQuart", Ease::OutQuart, 0.9375f},
        {"InOutQuart", Ease::InOutQuart, 0.5f},    {"InQuint", Ease::InQuint, 0.03125f},
        {"OutQuint", Ease::OutQuint, 0.96875f},    {"InOutQuint", Ease::InOutQuint, 0.5f},
        {"InSine", Ease::InSine, 0.2928932f},      {"OutSine", Ease::OutSine, 0.7071068f},
        {"InOutSine", Ease::InOutSine, 0.5f},      {"InExpo", Ease::InExpo, 0.03125f},
        {"OutExpo", Ease::OutExpo, 0.96875f},      {"InOutExpo", Ease::InOutExpo, 0.5f},
        {"InCirc", Ease::InCirc, 0.1339746f},      {"OutCirc", Ease::OutCirc, 0.8660254f},
        {"InOutCirc", Ease::InOutCirc, 0.5f},      {"InBack", Ease::InBack, -0.0876975f},
        {"OutBack", Ease::OutBack, 1.0876975f},    {"InOutBack", Ease::InOutBack, 0.5f},
        {"InElastic", Ease::InElastic, -0.015625f}, {"OutElastic", Ease::OutElastic, 1.015625f},
        {"InOutElastic", Ease::InOutElastic, 0.5f}, {"InBounce", Ease::InBounce, 0.234375f},
        {"OutBounce", Ease::OutBounce, 0.765625f}, {"InOutBounce", Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends must be practically exact. A plain 2^(10t - 10) would give about 0.001 at t =
        // 0, so the exponential curves need their ends pinned.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.middle, 1e-5f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // Out of range and broken inputs are held at the ends.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 2.0f), 1.0f);
        // NaN fails every ordered comparison, so a clamp made of simple less-than and greater-than
        // tests would let it through.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(EasingTest, OutBackOvershootsBeforeSettling) {
    float peak = 0.0f;
    // Counting in integers makes the last sample exactly 1. The peak lies near t = 0.58, well
    // inside the 101 samples.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    // The classic overshoot of 1.70158 peaks about 10% past the end.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

}  // namespace
