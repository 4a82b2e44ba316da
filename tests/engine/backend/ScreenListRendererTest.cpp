// The UI's image effects as the desktop renderer draws them, read back offscreen: greyscale at
// three strengths, and a shine band that crosses its image over its duration and plays again.
#include "engine/backend/ScreenListRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/ui/GrayscaleEffect.h"
#include "engine/ui/ShineEffect.h"
#include "support/OffscreenDisplay.h"
#include "support/ScreenRasterizer.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;

constexpr int kWidth = 320, kHeight = 240;
// Two and a half steps of an 8-bit channel, room for rounding in the shader and in the stored
// pixel.
constexpr float kTolerance = 2.5f / 255.0f;

// Alpha is not compared.
void ExpectColor(const Color& got, const Color& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

class ScreenListRendererTest : public testsupport::UiFixture {
protected:
    // The order matters: the engine frame advances the effects and lays out the UI, the driver
    // then draws the result, and the pixels are read last. The time step adds to that of earlier
    // calls, so a test can walk through an animation.
    testsupport::Frame Draw(testsupport::OffscreenDisplay& display, float dt, const char* file) {
        engine::Engine::Frame(dt);
        display.driver->Draw();
        testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
        // The picture is for looking at and is written only when the variable is set. The checks
        // use the pixels in memory.
        if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR"))
            engine::Screenshot::WritePng(std::string(dir) + "/" + file, f.width, f.height, f.rgba);
        return f;
    }
};

TEST_F(ScreenListRendererTest, GreyscaleTurnsAColouredImageTowardsItsLuminance) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    const Color orange{0.9f, 0.3f, 0.1f, 1.0f};
    // For this orange the luminance is 0.269 + 0.176 + 0.011 = 0.457, so half strength should give
    // about (0.68, 0.38, 0.28).
    const float grey = 0.299f * orange.r + 0.587f * orange.g + 0.114f * orange.b;
    engine::Canvas* canvas = MakeCanvas();
    const float strengths[] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // The cards are centred on x 60, 160 and 260 and are 80 wide, which leaves gaps of 20
        // between them.
        engine::RectTransform* card = Box("Card", canvas->transform(), {0, 0}, {60.0f + 100.0f * i, 170}, {80, 80});
        AddImage(card, orange);
        card->gameObject()->AddComponent<engine::GrayscaleEffect>()->strength = strengths[i];
        // A badge inside the card is greyed with it.
        AddImage(Box("Badge", *card, {0.5f, 0.5f}, {0, 0}, {20, 20}), Color{0.1f, 0.2f, 0.9f, 1.0f});
    }
    // Disabled, an effect leaves its image as it is.
    engine::RectTransform* off = Box("Off", canvas->transform(), {0, 0}, {160, 60}, {80, 60});
    AddImage(off, orange);
    off->gameObject()->AddComponent<engine::GrayscaleEffect>()->SetEnabled(false);

    const testsupport::Frame f = Draw(display, 1.0f / 60.0f, "ui-greyscale.png");
    const Color blue{0.1f, 0.2f, 0.9f, 1.0f};
    const float blueGrey = 0.299f * blue.r + 0.587f * blue.g + 0.114f * blue.b;
    for (int i = 0; i < 3; ++i) {
        const float s = strengths[i];
        const std::string what = "strength " + std::to_string(s);
        // This point is 15 pixels in from two edges of the card and clear of the badge, which
        // covers 50 to 70 across in the first card. The next check reads the badge's middle.
        ExpectColor(f.At(35 + 100 * i, 145), Color::Lerp(orange, Color{grey, grey, grey, 1}, s), kTolerance, what);
        ExpectColor(f.At(60 + 100 * i, 170), Color::Lerp(blue, Color{blueGrey, blueGrey, blueGrey, 1}, s), kTolerance,
                    what + ", the badge");
    }
    ExpectColor(f.At(160, 60), orange, kTolerance, "a disabled effect");

    // The reference rasteriser draws the same list the same way.
    testsupport::RasterImage ref(kWidth, kHeight, Color::Black());
    // The current list is still the one the driver has just drawn, as no frame has run since.
    testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), ref);
    for (int i = 0; i < 3; ++i) ExpectColor(ref.At(35 + 100 * i, 145), f.At(35 + 100 * i, 145), kTolerance, "reference");
}

TEST_F(ScreenListRendererTest, AShineBandCrossesItsImageOverItsDurationAndPlaysAgainFromTheStart) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    const Color base{0.25f, 0.3f, 0.35f, 1.0f};
    engine::Canvas* canvas = MakeCanvas();
    // 300 x 60 from x 10 to 310: an upright band 60 wide (a fifth of the sweep) travels from
    // x -20 to x 340 (just outside both edges) over the second.
    engine::RectTransform* strip = Box("Strip", canvas->transform(), {0, 0}, {160, 120}, {300, 60});
    AddImage(strip, base);
    auto* shine = strip->gameObject()->AddComponent<engine::ShineEffect>();
    shine->duration = 1.0f;
    shine->width = 0.2f;
    shine->rotation = 0.0f;
    shine->color = Color{1, 1, 1, 0.6f};
    shine->Play();

    // The band's middle after t seconds: x = -20 + 360 t.
    auto middleAt = [](float t) { return static_cast<int>(-20.0f + 360.0f * t); };
    // The samples 45 to either side lie 15 beyond the band's half width of 30. From a quarter to
    // three quarters of the way they also stay on the strip: 70 - 45 = 25 and 250 + 45 = 295,
    // within 10 to 310.
    auto expectBandAt = [&](const testsupport::Frame& f, int middle, const std::string& when) {
        const Color lit = f.At(middle, 120);
        // The limit is 0.75. Adding 0.6 of white to 0.25 gives 0.85 and passes, while blending
        // towards white would stop at 0.70.
        EXPECT_GT(lit.r, base.r + 0.5f) << when << ": lit in the band's middle";
        ExpectColor(f.At(middle + 45, 120), base, kTolerance, when + ": dark beyond the band");
        ExpectColor(f.At(middle - 45, 120), base, kTolerance, when + ": dark behind it");
        // The strip ends at y 150, so this looks just above it.
        ExpectColor(f.At(middle, 160), Color::Black(), kTolerance, when + ": nothing lit off the image");
    };
    testsupport::Frame f = Draw(display, 0.25f, "ui-shine-quarter.png");
    expectBandAt(f, middleAt(0.25f), "a quarter in");
    f = Draw(display, 0.25f, "ui-shine-half.png");
    expectBandAt(f, middleAt(0.5f), "half way");
    f = Draw(display, 0.25f, "ui-shine-three-quarters.png");
    expectBandAt(f, middleAt(0.75f), "three quarters in");
    // The steps now add up to 1.05 seconds, past the duration of 1, so the sweep has ended.
    f = Draw(display, 0.3f, "ui-shine-done.png");
    EXPECT_FALSE(shine->isPlaying());
    // Fifteen points from x 15 to 295 show that no part of the band is left standing.
    for (int x = 15; x < 310; x += 20) ExpectColor(f.At(x, 120), base, kTolerance, "after the sweep: x " + std::to_string(x));

    shine->Play();
    f = Draw(display, 0.25f, "ui-shine-again.png");
    // The band is back at x 70, so Play starts its time from zero rather than carrying on from the
    // last sweep.
    expectBandAt(f, middleAt(0.25f), "played again");
}

}  // namespace
