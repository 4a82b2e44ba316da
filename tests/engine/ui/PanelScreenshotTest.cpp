// A small panel (title, radial and horizontal fills, a button with an icon and a label) drawn
// through the screen draw list by the software rasteriser: pixel probes check what a player
// would see, and the picture is written to the build folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Sprites.h"
#include "support/ScreenRasterizer.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SpriteId;
using engine::Sprites;
using engine::Vector2;

constexpr Color kBackground = Color::Hex(0x20242c);
constexpr Color kPanel = Color::Hex(0x2f5f9e);
constexpr Color kGauge = Color::Hex(0xff9a1f);
constexpr Color kBar = Color::Hex(0x37c46b);
constexpr Color kButton = Color::Hex(0xf2c230);

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class PanelScreenshotTest : public testsupport::UiFixture {
protected:
    testsupport::RasterImage Render() {
        Frame();
        testsupport::RasterImage img(480, 320, kBackground);
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), img);
        return img;
    }
};

TEST_F(PanelScreenshotTest, PanelWithTextFillsAndButtonDrawsWhereItsLayoutSays) {
    SetScreen(480, 320);
    engine::Canvas* canvas = MakeCanvas();
    auto& root = canvas->transform();

    auto* panel = AddImage(Box("Panel", root, {0.5f, 0.5f}, {0, 0}, {400, 260}), kPanel);
    panel->sprite = Sprites::Get(SpriteId::RoundedPanel);
    panel->type = Image::Type::Sliced;
    auto& p = panel->transform();

    auto* title = Box("Title", p, {0.5f, 1}, {0, -14}, {360, 40}, {0.5f, 1})->gameObject()->AddComponent<engine::Text>();
    title->text = "Ride settings";
    title->fontSize = 28;
    title->bold = true;
    title->alignment = engine::TextAnchor::MiddleCenter;

    auto* track = AddImage(Box("GaugeTrack", p, {0, 0.5f}, {90, -10}, {120, 120}), Color{1, 1, 1, 0.15f});
    track->sprite = Sprites::Get(SpriteId::RingThick);
    auto* gauge = AddImage(Box("Gauge", p, {0, 0.5f}, {90, -10}, {120, 120}), kGauge);
    gauge->sprite = Sprites::Get(SpriteId::RingThick);
    gauge->type = Image::Type::Filled;
    gauge->fillMethod = Image::FillMethod::Radial360;
    gauge->fillOrigin = Image::FillOrigin::Bottom;
    gauge->fillAmount = 0.7f;
    auto* gaugeText = Box("GaugeValue", p, {0, 0.5f}, {90, -10}, {100, 40})->gameObject()->AddComponent<engine::Text>();
    gaugeText->text = "70%";
    gaugeText->fontSize = 24;
    gaugeText->alignment = engine::TextAnchor::MiddleCenter;

    AddImage(Box("BarTrack", p, {0, 0.5f}, {170, 30}, {200, 18}, {0, 0.5f}), Color{1, 1, 1, 0.15f});
    auto* bar = AddImage(Box("Bar", p, {0, 0.5f}, {170, 30}, {200, 18}, {0, 0.5f}), kBar);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::FillOrigin::Left;
    bar->fillAmount = 0.6f;
    auto* barLabel = Box("BarLabel", p, {0, 0.5f}, {170, 58}, {200, 24}, {0, 0.5f})->gameObject()->AddComponent<engine::Text>();
    barLabel->text = "Traffic density";
    barLabel->fontSize = 16;
    barLabel->alignment = engine::TextAnchor::MiddleLeft;

    engine::RectTransform* buttonRect = Box("PlayButton", p, {0, 0.5f}, {170, -55}, {200, 56}, {0, 0.5f});
    engine::Button* button = AddButton(buttonRect);
    auto* buttonImage = buttonRect->gameObject()->GetComponent<Image>();
    buttonImage->color = kButton;
    buttonImage->sprite = Sprites::Get(SpriteId::Pill);
    buttonImage->type = Image::Type::Sliced;
    auto* icon = AddImage(Box("Icon", *buttonRect, {0, 0.5f}, {32, 0}, {30, 30}), Color::Hex(0x20242c));
    icon->sprite = Sprites::Get(SpriteId::IconPlay);
    icon->raycastTarget = false;
    auto* label = Box("Label", *buttonRect, {0, 0.5f}, {60, 0}, {130, 40}, {0, 0.5f})->gameObject()->AddComponent<engine::Text>();
    label->text = "RIDE";
    label->fontSize = 26;
    label->bold = true;
    label->color = Color::Hex(0x20242c);
    label->alignment = engine::TextAnchor::MiddleLeft;
    (void)button;

    const testsupport::RasterImage img = Render();
    if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) img.WritePng(std::string(dir) + "/ui-panel.png");

    // Screen: the panel is 400 x 260 in the middle of 480 x 320, so it spans x 40..440, y 30..290.
    const struct Probe {
        const char* what;
        int x, y;
        Color expected;
    } probes[] = {
        {"outside the panel", 20, 160, kBackground},
        {"rounded corner cut off", 41, 31, kBackground},
        {"panel body", 60, 160, kPanel},
        {"panel just inside its straight edge", 240, 32, kPanel},
        // Gauge centre (130, 150), ring radius 49 (52 of 128 sprite pixels on 120): the fill runs clockwise from the bottom
        // over 70%: the left side (bottom to top) is filled, the right-hand quarter is not.
        {"gauge filled on the left", 130 - 49, 150, kGauge},
        {"gauge filled at the top", 130, 150 + 49, kGauge},
        {"gauge empty on the right", 130 + 49, 150 - 8, Color::Lerp(kPanel, Color::White(), 0.15f)},
        // Bar from x 210 to 410 at y 190: filled to 60%, x 330.
        {"bar filled", 300, 190, kBar},
        {"bar empty", 360, 190, Color::Lerp(kPanel, Color::White(), 0.15f)},
        {"button body", 400, 105, kButton},
        {"button icon", 245, 105, Color::Hex(0x20242c)},
    };
    for (const Probe& pr : probes) {
        EXPECT_LT(Distance(img.At(pr.x, pr.y), pr.expected), 0.06f) << pr.what;
    }
    // Text: some pixels of each label are (nearly) its colour, inside the label's rectangle.
    auto countNear = [&](int x0, int y0, int x1, int y1, Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Distance(img.At(x, y), c) < 0.1f ? 1 : 0;
        return n;
    };
    EXPECT_GT(countNear(60, 236, 420, 276, Color::White()), 150) << "title";
    EXPECT_GT(countNear(94, 135, 166, 165, Color::White()), 40) << "gauge value";
    EXPECT_GT(countNear(270, 90, 340, 120, Color::Hex(0x20242c)), 60) << "button label";
    // No text spills below the title's box.
    EXPECT_EQ(countNear(60, 200, 200, 234, Color::White()), 0) << "below the title";
}

}  // namespace
