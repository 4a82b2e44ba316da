/*
 * Samples single pixels of generated gradients, road markings and noise, and compares them with
 * colours worked out from the arguments. Texture sizes are chosen so that the probed pixels fall
 * on round fractions of the width or height. Row 0 is the bottom of a texture.
 */
#include "engine/render/TextureFactory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color;
using engine::TextureFactory;

// Alpha is not compared.
void ExpectNear(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

TEST(TextureFactoryTest, GradientsRunThroughTheirStopsInOrder) {
    // Stops given out of order.
    const auto t = TextureFactory::VerticalGradient(2, 101, {{1.0f, Color::Blue()}, {0.0f, Color::Red()}, {0.5f, Color::Green()}});
    ExpectNear(t->GetPixel(0, 0), Color::Red(), "bottom");
    ExpectNear(t->GetPixel(1, 50), Color::Green(), "middle");
    ExpectNear(t->GetPixel(0, 100), Color::Blue(), "top");
    // Row 25 of 0 to 100 is at 0.25, halfway between the stops at 0 and 0.5.
    ExpectNear(t->GetPixel(0, 25), Color::Lerp(Color::Red(), Color::Green(), 0.5f), "between");
    const auto h = TextureFactory::HorizontalGradient(11, 1, {{0.0f, Color::Black()}, {1.0f, Color::White()}});
    ExpectNear(h->GetPixel(5, 0), Color::Grey(), "horizontal middle");
}

TEST(TextureFactoryTest, RoadMarkingsPaintEdgeLinesAndDashedDividers) {
    engine::RoadMarkingStyle style;
    style.lanes = 2;
    // Without grain the asphalt keeps its plain colour, so the probes can compare against it
    // directly.
    style.grain = 0.0f;
    const auto t = TextureFactory::RoadMarkings(200, 100, style);
    const int edge = static_cast<int>(style.edgeInset * 200);
    struct Probe {
        int x, y;
        Color expected;
        const char* what;
    };
    // Two lanes on 200 pixels put the one divider at x = 100 and the middle of the left lane at x
    // = 50. The divider is probed at two heights, since one alone could not tell a dashed line
    // from a solid one.
    const Probe probes[] = {
        {edge, 10, style.edgeLine, "left edge line"},   {200 - edge, 90, style.edgeLine, "right edge line"},
        {100, 20, style.line, "divider, painted part"}, {100, 80, style.asphalt, "divider, gap"},
        {50, 50, style.asphalt, "middle of a lane"},
    };
    for (const Probe& p : probes) ExpectNear(t->GetPixel(p.x, p.y), p.expected, p.what);
}

TEST(TextureFactoryTest, NoiseTilesAndStaysNearItsBase) {
    const float a = TextureFactory::ValueNoise(0.0f, 0.3f, 4, 9), b = TextureFactory::ValueNoise(1.0f, 0.3f, 4, 9);
    EXPECT_NEAR(a, b, 1e-6f);  // the left and right edges meet
    // Only the last argument differs, and it must be enough to change the noise.
    EXPECT_NE(TextureFactory::ValueNoise(0.3f, 0.3f, 4, 9), TextureFactory::ValueNoise(0.3f, 0.3f, 4, 10));
    const auto t = TextureFactory::Noise(32, 32, Color::Grey(), 0.1f, 4, 1);
    // The 0.1 is the strength passed to Noise; the extra 0.01 leaves room for rounding in the
    // stored pixels.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_NEAR(t->GetPixel(x, y).r, 0.5f, 0.1f + 0.01f);
}

}  // namespace
