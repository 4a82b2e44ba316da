/*
 * Checks how text is broken into lines, aligned, sized, decoded and drawn. The layout tests call
 * TextLayout directly with the plain settings that Settings builds, and measure the glyph quads
 * with Ink. The other drawing tests put Text components on a canvas, run frames and read the
 * screen draw list. Box coordinates start at the lower left with y upwards, so the first line has
 * the largest y.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/UiFixture.h"

namespace {

using engine::Font;
using engine::HorizontalWrapMode;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextSettings;
using engine::VerticalWrapMode;

constexpr const char* kSentence = "Overtake the traffic at high speed to earn a bonus";

// Wrapping, truncation and alignment stay at their defaults, which the tests rely on unless they
// set them. The font is a bare pointer that the settings do not own, so it has to outlive every
// layout made with them.
TextSettings Settings(float w, float h, int size = 20) {
    TextSettings s;
    s.font = Font::Default().get();
    s.fontSize = size;
    s.width = w;
    s.height = h;
    return s;
}

// Extent of the glyph quads.
struct Extent {
    // Starts inside out, so the first glyph replaces all four bounds. Without glyphs it stays that
    // way, and the checks against the box's top then fail.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Extent Ink(const engine::TextLayoutResult& r) {
    Extent e;
    for (const auto& g : r.glyphs) {
        e.minX = std::min(e.minX, g.min.x);
        e.maxX = std::max(e.maxX, g.max.x);
        e.minY = std::min(e.minY, g.min.y);
        e.maxY = std::max(e.maxY, g.max.y);
    }
    return e;
}

class TextTest : public testsupport::UiFixture {};

TEST_F(TextTest, WrapsAtSpacesAndKeepsLinesInsideTheBox) {
    ASSERT_TRUE(Font::Default()->available());
    // The lambda is called on the spot, to change one field of the settings and still pass them as
    // a single argument.
    const auto one = TextLayout::Layout(kSentence, [] {
        TextSettings s = Settings(200, 400);
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        return s;
    }(), true);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GT(one.width, 200.0f);
    // Overflow keeps the sentence on one line, but a line wider than the box still counts as not
    // fitting.
    EXPECT_FALSE(one.fits);

    const auto wrapped = TextLayout::Layout(kSentence, Settings(200, 400), true);
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.width, 200.0f);
    EXPECT_TRUE(wrapped.fits);
    const Extent ink = Ink(wrapped);
    EXPECT_GE(ink.minX, -1.0f);
    EXPECT_LE(ink.maxX, 201.0f);
    // Lines run downwards from the top.
    EXPECT_LE(ink.maxY, 400.0f);
    // The top of the ink may lie up to 8 units (0.4 of the size) below the box's top, as glyphs do
    // not fill their line's full height.
    EXPECT_NEAR(ink.maxY, 400.0f, 20.0f * 0.4f);

    // Truncation drops the lines that do not fit the height.
    const auto twoLines = TextLayout::Layout(kSentence, Settings(200, 2.2f * 20 * 1.17f), true);
    // The box is 2.2 * 20 * 1.17 = 51.48 units high: room for two lines of this text but not for a
    // third.
    EXPECT_EQ(twoLines.lineCount, 2);
    EXPECT_FALSE(twoLines.fits);
    // A word longer than the line is broken inside.
    const auto longWord = TextLayout::Layout("Supercalifragilistic", Settings(60, 400), true);
    EXPECT_GT(longWord.lineCount, 1);
    // The pieces all stay within 60 units, yet a broken word makes the layout not fit. A search
    // for a fitting size can therefore not settle on one that splits words.
    EXPECT_FALSE(longWord.fits);
    EXPECT_LE(longWord.width, 60.0f);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheBox) {
    const struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextSettings s = Settings(400, 200, 30);
        s.alignment = c.anchor;
        const Extent e = Ink(TextLayout::Layout("Ride", s, true));
        const float left = e.minX, right = 400 - e.maxX, top = 200 - e.maxY, bottom = e.minY;
        // Each array holds the measure for its three placements: the near gap, the difference of
        // both gaps, the far gap. UpperRight (column 2, row 0) thus checks the right gap and the
        // top gap, while a centred block has to have equal gaps on both sides.
        const float gapX[3] = {left, std::fabs(left - right), right};
        const float gapY[3] = {top, std::fabs(top - bottom), bottom};
        EXPECT_LT(gapX[c.column], 8.0f) << left << " " << right;
        // The vertical limit is looser because "Ride" has no descender: set at the bottom, its ink
        // still ends above the room the line keeps for one.
        EXPECT_LT(gapY[c.row], 14.0f) << top << " " << bottom;
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    const struct Case {
        const char* text;
        float w, h;
        int minSize, maxSize;
    } cases[] = {
        {"OK", 300, 120, 10, 60},
        {kSentence, 300, 120, 10, 60},
        {kSentence, 600, 60, 10, 60},
        {kSentence, 40, 20, 12, 60},  // nothing fits: the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The settings carry a size of 20, but the search goes by the two bounds: "OK" comes out
        // at 60.
        const int size = TextLayout::BestFit(c.text, Settings(c.w, c.h), c.minSize, c.maxSize);
        ASSERT_GE(size, c.minSize);
        ASSERT_LE(size, c.maxSize);
        // The minimum is returned even when it does not fit, so a fit can be demanded only above
        // it.
        if (size > c.minSize) {
            EXPECT_TRUE(TextLayout::Layout(c.text, Settings(c.w, c.h, size), false).fits);
        }
        // One size more must fail, or the result was not the largest. At the maximum there is no
        // larger size to try.
        if (size < c.maxSize) {
            EXPECT_FALSE(TextLayout::Layout(c.text, Settings(c.w, c.h, size + 1), false).fits);
        }
    }
    EXPECT_EQ(TextLayout::BestFit("OK", Settings(300, 120), 10, 60), 60);
    EXPECT_EQ(TextLayout::BestFit(kSentence, Settings(40, 20), 12, 60), 12);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheCanvasPixelScale) {
    SetScreen(2560, 1440);
    engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The screen is twice the reference resolution, so the scale is 2 and a font size of 30 needs
    // a 60-pixel face.
    scaler->referenceResolution = {1280, 720};
    auto* text = Box("Label", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 100})->gameObject()->AddComponent<engine::Text>();
    text->text = "H";
    text->fontSize = 30;
    Frame();
    const auto& batches = engine::ScreenDrawList::Current().batches();
    ASSERT_EQ(batches.size(), 1u);
    // One letter is one quad of two triangles. These are assertions because the lines below index
    // into the batch.
    ASSERT_EQ(batches[0].vertices.size(), 6u);
    // A capital H of a 60-pixel face is about 44 pixels tall on screen, drawn one texel per pixel.
    const auto& v = batches[0].vertices;
    const float height = v[1].position.y - v[0].position.y;
    const float texels = (v[1].uv.y - v[0].uv.y) * static_cast<float>(batches[0].texture->height());
    EXPECT_NEAR(height, 44.0f, 3.0f);
    // A face rasterised at 30 and enlarged would have about 22 texels over the same 44 pixels.
    EXPECT_FLOAT_EQ(height, texels);
    // A quad starting between two pixels would spread each texel over both and blur the letter.
    EXPECT_FLOAT_EQ(v[0].position.x, std::round(v[0].position.x));
}

TEST_F(TextTest, MissingFontWarnsOnceMeasuresAndDrawsNothing) {
    std::vector<std::string> warnings;
    engine::Log::Subscribe([&](const std::string& text, const std::string&, engine::LogType type) {
        // Any warning counts, not just the one about the font, so the frames below must log no
        // other.
        if (type == engine::LogType::Warning) warnings.push_back(text);
    });
    // Set before any label exists, so that the labels look for their font in a folder that is not
    // there.
    engine::FontLibrary::folderOverride = "/nonexistent-fonts";
    engine::Canvas* canvas = MakeCanvas();
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 3; ++i) {
        auto* t = Box("Label", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 60})->gameObject()->AddComponent<engine::Text>();
        t->text = "Score 1200";
        t->fontSize = 20;
        texts.push_back(t);
    }
    Frame();
    Frame();
    // Three labels over two frames give several occasions to warn, but only one warning may come.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(engine::ScreenDrawList::Current().batches().empty());
    // Without glyphs the text still reports a usable size, so whatever is laid out around it keeps
    // room for it.
    EXPECT_GT(texts[0]->preferredWidth(), 50.0f);
    EXPECT_GT(texts[0]->preferredHeight(), 15.0f);
}

TEST_F(TextTest, Utf8DecodingReplacesBrokenSequences) {
    // Each byte that cannot be decoded here becomes one U+FFFD, and decoding resumes at the next
    // byte. In the last case E2 announces three bytes but 28 is a plain "(", so E2 is replaced,
    // the bracket is kept, and A1, a continuation byte with no start, is replaced too. Some
    // literals are split because a hex escape takes in every hex digit that follows: without the
    // split, the 5 and the b would become part of the escape.
    const struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"km/h", U"km/h"},
        {"caf\xC3\xA9", U"caf\u00E9"},
        {"\xE2\x82\xAC" "5", U"\u20AC5"},
        {"\xF0\x9F\x8F\x8D", U"\U0001F3CD"},
        {"a\xC3", U"a\uFFFD"},
        {"\xFF" "b", U"\uFFFDb"},
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::DecodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
