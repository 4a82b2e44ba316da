// A test canvas of the menus' toolkit drawn by the desktop renderer offscreen: a slider and a
// scrollbar, a scroll view of 100 level cards clipped by its mask with a linked scrollbar,
// locked cards greyed out, a ready card and a mode card mid-shine, and the mode and time-of-day
// pictures. Probes check what a player would see; the picture is written to the build folder
// (ui-toolkit.png) to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/ui/GrayscaleEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "support/OffscreenDisplay.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpriteId;
using engine::Sprites;
using engine::Vector2;

constexpr int kWidth = 1280, kHeight = 720;
constexpr Color kBackground = Color::Hex(0x1b2330);
constexpr Color kPanel = Color::Hex(0x263246);
constexpr Color kAccent = Color::Hex(0xff9a1f);
constexpr Color kCard = Color::Hex(0xf2f4f8);
constexpr int kCards = 100, kColumns = 4;
constexpr Vector2 kCardSize{124, 132}, kCardStep{136, 146};

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class ToolkitPictureTest : public testsupport::UiFixture {
protected:
    engine::Text* Label(RectTransform& parent, const std::string& text, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
                        Color color = Color::White(), engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
        auto* t = Box("Label", parent, anchor, at, size)->gameObject()->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->color = color;
        t->alignment = align;
        t->raycastTarget = false;
        return t;
    }
    Image* Sprite(RectTransform& parent, SpriteId id, Vector2 anchor, Vector2 at, Vector2 size, Color color = Color::White()) {
        Image* img = AddImage(Box(std::string(Sprites::Name(id)).c_str(), parent, anchor, at, size), color);
        img->sprite = Sprites::Get(id);
        if (img->sprite->hasBorder()) img->type = Image::Type::Sliced;
        img->raycastTarget = false;
        return img;
    }
    // A nine-sliced pill in a rectangle: tracks, fills and handles.
    static Image* Pill(RectTransform* rt, Color color) {
        Image* img = AddImage(rt, color);
        img->sprite = Sprites::Get(SpriteId::Pill);
        img->type = Image::Type::Sliced;
        return img;
    }
    Image* Panel(RectTransform& parent, Vector2 at, Vector2 size) {
        Image* p = AddImage(Box("Panel", parent, {0, 1}, at, size), kPanel);
        p->rectTransform()->SetPivot({0, 1});
        p->sprite = Sprites::Get(SpriteId::RoundedPanel);
        p->type = Image::Type::Sliced;
        return p;
    }

    // A level card: frame, objective picture, number; locked ones greyed with a lock.
    RectTransform* LevelCard(RectTransform& content, int i) {
        const Vector2 at{12.0f + kCardStep.x * static_cast<float>(i % kColumns), -12.0f - kCardStep.y * static_cast<float>(i / kColumns)};
        RectTransform* card = Box(("Card" + std::to_string(i)).c_str(), content, {0, 1}, at, kCardSize, {0, 1});
        Image* frame = AddImage(card, kCard);
        frame->sprite = Sprites::Get(SpriteId::CardFrame);
        frame->type = Image::Type::Sliced;
        const SpriteId pictures[] = {SpriteId::ObjectiveDistanceDay, SpriteId::ObjectiveTimeDay, SpriteId::ObjectiveOvertakesDay,
                                     SpriteId::ObjectiveComboDay};
        // Neighbouring cards of one objective alternate between the day and the dusk picture.
        const auto picture = static_cast<SpriteId>(static_cast<int>(pictures[i % 4]) + ((i / 4) % 2));
        Sprite(*card, picture, {0.5f, 1}, {0, -40}, {108, 72});
        Label(*card, "LEVEL " + std::to_string(i + 1), {0.5f, 0}, {0, 20}, {110, 26}, 15, Color::Hex(0x263246),
              engine::TextAnchor::MiddleCenter)
            ->bold = true;
        if (i >= kUnlocked) {
            card->gameObject()->AddComponent<engine::GrayscaleEffect>();
            Sprite(*card, SpriteId::IconLock, {0.5f, 1}, {0, -40}, {34, 34}, Color::Hex(0x263246));
        } else if (i == kUnlocked - 1) {
            ready = card->gameObject()->AddComponent<engine::ShineEffect>();
            ready->duration = 1.0f;
            ready->rotation = 25.0f;
        } else {
            Sprite(*card, SpriteId::TickBadge, {1, 1}, {-16, -16}, {26, 26}, Color::Hex(0x37c46b));
        }
        return card;
    }

    static constexpr int kUnlocked = 38;
    engine::ShineEffect* ready = nullptr;
};

TEST_F(ToolkitPictureTest, ASliderAScrollViewOfClippedCardsAndGreyedAndShiningCards) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    engine::Canvas* canvas = MakeCanvas();
    RectTransform& root = *canvas->rectTransform();
    AddImage(Box("Backdrop", root, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}), kBackground)->raycastTarget = false;

    // Left: a slider with its label, and a scrollbar.
    Panel(root, {24, -24}, {330, 210});
    RectTransform& left = *Box("Left", root, {0, 1}, {24, -24}, {330, 210}, {0, 1});
    Label(left, "TRAFFIC DENSITY", {0, 1}, {170, -34}, {280, 30}, 18)->bold = true;
    engine::Text* percent = Label(left, "", {0, 1}, {170, -70}, {280, 30}, 16, kAccent);
    RectTransform* sliderRect = Box("Slider", left, {0, 1}, {165, -110}, {270, 22});
    Pill(sliderRect, Color{1, 1, 1, 0.18f});
    auto* slider = sliderRect->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fillArea = RectTransform::Create("FillArea", sliderRect);
    fillArea->StretchToParent();
    RectTransform* fill = RectTransform::Create("Fill", fillArea);
    fill->StretchToParent();
    Pill(fill, kAccent);
    RectTransform* slide = RectTransform::Create("HandleArea", sliderRect);
    slide->StretchToParent();
    RectTransform* handle = Box("Handle", *slide, {0, 0.5f}, {0, 0}, {34, 34});
    Image* knob = AddImage(handle, Color::White());
    knob->sprite = Sprites::Get(SpriteId::Circle);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    slider->onValueChanged.AddListener([percent](float v) { percent->text = std::to_string(static_cast<int>(v)) + "%"; });
    slider->SetValue(60);
    Label(left, "STRIP", {0, 1}, {170, -150}, {280, 24}, 14, Color{1, 1, 1, 0.6f});
    RectTransform* stripBar = Box("StripBar", left, {0, 1}, {165, -180}, {270, 14});
    Pill(stripBar, Color{1, 1, 1, 0.12f});
    auto* strip = stripBar->gameObject()->AddComponent<engine::Scrollbar>();
    RectTransform* stripHandle = RectTransform::Create("Handle", stripBar);
    stripHandle->StretchToParent();
    Pill(stripHandle, Color{1, 1, 1, 0.85f});
    strip->handleRect = stripHandle;
    strip->SetSize(0.25f);
    strip->SetValue(0.3f);

    // Middle: the level list, 4 cards a row, 25 rows, scrolled part way down.
    Panel(root, {378, -24}, {590, 672});
    RectTransform* view = Box("Levels", root, {0, 1}, {390, -36}, {552, 648}, {0, 1});
    AddImage(view, Color{0, 0, 0, 0.2f});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    const int rows = (kCards + kColumns - 1) / kColumns;
    content->SetSizeDelta({0, 12.0f + kCardStep.y * static_cast<float>(rows)});
    scroll->content = content;
    for (int i = 0; i < kCards; ++i) LevelCard(*content, i);
    RectTransform* barRect = Box("LevelsBar", root, {0, 1}, {952, -360}, {10, 648});
    Pill(barRect, Color{1, 1, 1, 0.1f});
    auto* bar = barRect->gameObject()->AddComponent<engine::Scrollbar>();
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    RectTransform* barHandle = RectTransform::Create("Handle", barRect);
    barHandle->StretchToParent();
    Pill(barHandle, kAccent);
    bar->handleRect = barHandle;
    scroll->verticalScrollbar = bar;

    // Right: the mode cards (one mid-shine, one locked, one unlocking) and the times of day.
    Panel(root, {992, -24}, {264, 672});
    RectTransform& right = *Box("Right", root, {0, 1}, {992, -24}, {264, 672}, {0, 1});
    const SpriteId modes[] = {SpriteId::ModeCareer, SpriteId::ModeEndless, SpriteId::ModeTimeTrial, SpriteId::ModeRelax};
    const char* modeNames[] = {"CAREER", "ENDLESS", "TIME TRIAL", "RELAX"};
    engine::ShineEffect* glare = nullptr;
    for (int i = 0; i < 4; ++i) {
        RectTransform* card = Box(modeNames[i], right, {0.5f, 1}, {0, -88.0f - 112.0f * i}, {228, 100});
        Image* frame = AddImage(card, kCard);
        frame->sprite = Sprites::Get(SpriteId::CardFrame);
        frame->type = Image::Type::Sliced;
        Sprite(*card, modes[i], {0, 0.5f}, {56, 0}, {96, 64});
        Label(*card, modeNames[i], {1, 0.5f}, {-58, 0}, {110, 40}, 15, Color::Hex(0x263246), engine::TextAnchor::MiddleCenter)
            ->bold = true;
        if (i == 1) {
            glare = card->gameObject()->AddComponent<engine::ShineEffect>();
            glare->duration = 1.0f;
        }
        if (i >= 2) {
            card->gameObject()->AddComponent<engine::GrayscaleEffect>()->strength = i == 2 ? 1.0f : 0.5f;
            Sprite(*card, SpriteId::IconLock, {0, 0.5f}, {56, 0}, {30, 30}, Color::Hex(0x263246));
        }
    }
    const SpriteId times[] = {SpriteId::TimeNoon, SpriteId::TimeEvening, SpriteId::TimeNight};
    for (int i = 0; i < 3; ++i) Sprite(right, times[i], {0, 0}, {52.0f + 80.0f * i, 60}, {72, 48});
    Label(right, "TIME OF DAY", {0.5f, 0}, {0, 104}, {228, 24}, 14, Color{1, 1, 1, 0.6f}, engine::TextAnchor::MiddleCenter);

    // The list scrolled to the ready card's row, the shines set going.
    engine::Engine::Frame(1.0f / 60.0f);
    scroll->SetVerticalNormalizedPosition(0.62f);
    ready->Play();
    glare->Play();
    for (int i = 0; i < 30; ++i) engine::Engine::Frame(1.0f / 60.0f);  // half of the sweeps
    display.driver->Draw();
    const testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR"))
        engine::Screenshot::WritePng(std::string(dir) + "/ui-toolkit.png", f.width, f.height, f.rgba);

    // The slider at 60: its track runs from x 54 to 324 at y 586, filled to x 216.
    EXPECT_EQ(percent->text, "60%");
    EXPECT_LT(Distance(f.At(174, 586), kAccent), 0.1f) << "filled before the value";
    EXPECT_GT(Distance(f.At(274, 586), kAccent), 0.3f) << "empty after it";
    // The list is clipped by its viewport (y 36 .. 684 from the top): a card row crosses its
    // top edge, and nothing of it shows above.
    const float top = kHeight - 36.0f;
    int cutCards = 0;
    for (int i = 0; i < kCards; ++i) {
        engine::Vector3 corners[4];
        content->Find("Card" + std::to_string(i))->gameObject()->GetComponent<Image>()->rectTransform()->GetWorldCorners(corners);
        if (corners[0].y < top && corners[1].y > top) ++cutCards;
    }
    EXPECT_EQ(cutCards, kColumns) << "one row of cards stands across the top edge";
    EXPECT_LT(Distance(f.At(450, static_cast<int>(top) + 6), kPanel), 0.08f) << "above the view: the panel, no card";
    // The linked bar shows where the list is.
    EXPECT_NEAR(bar->value(), 0.62f, 1e-3f);
    // A locked card is grey; an unlocked one has colour.
    auto saturation = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    auto pictureCentre = [&](int i) {
        engine::Vector3 corners[4];
        content->Find("Card" + std::to_string(i))->gameObject()->GetComponent<Image>()->rectTransform()->GetWorldCorners(corners);
        return Vector2{(corners[0].x + corners[2].x) * 0.5f + 30.0f, corners[1].y - 30.0f};
    };
    const Vector2 locked = pictureCentre(kUnlocked + 5), open = pictureCentre(kUnlocked - 6);
    EXPECT_LT(saturation(f.At(static_cast<int>(locked.x), static_cast<int>(locked.y))), 0.02f) << "locked card";
    EXPECT_GT(saturation(f.At(static_cast<int>(open.x), static_cast<int>(open.y))), 0.15f) << "unlocked card";
    // The ready card's frame is lit where its band is and not far from it.
    ASSERT_TRUE(ready->isPlaying());
    engine::ScreenEffect band;
    ASSERT_TRUE(ready->Band(band));
    engine::Vector3 c[4];
    ready->gameObject()->GetComponent<Image>()->rectTransform()->GetWorldCorners(c);
    const float y = c[0].y + 4.0f;  // along the frame's bottom strip, below its label
    const float x = (band.shineOffset - band.shineNormal.y * y) / band.shineNormal.x;
    ASSERT_GT(x, c[0].x + 26.0f);
    ASSERT_LT(x, c[2].x - 26.0f);
    const Color lit = f.At(static_cast<int>(x), static_cast<int>(y));
    const float away = x < (c[0].x + c[2].x) * 0.5f ? c[2].x - 24.0f : c[0].x + 24.0f;
    const Color dark = f.At(static_cast<int>(away), static_cast<int>(y));
    EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 0.1f) << "the shine band on the ready card";
}

}  // namespace
