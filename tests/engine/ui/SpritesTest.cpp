/*
 * Checks that the sprite table is complete and that its sprites draw properly. The first test
 * walks the ids from 0 to Count, looks each sprite up by id and by name, and reads its texels. The
 * second lays the sprites out on one canvas, rasterizes the frame's draw list into an image and
 * samples a stretched panel in it.
 */
#include "engine/ui/Sprites.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/ScreenDrawList.h"
#include "support/ScreenRasterizer.h"
#include "support/UiFixture.h"

namespace {

using engine::Color;
using engine::SpriteId;
using engine::Sprites;

class SpritesTest : public testsupport::UiFixture {};

TEST_F(SpritesTest, EveryTableEntryIsFoundByItsNameAndDrawsAShape) {
    for (int i = 0; i < static_cast<int>(SpriteId::Count); ++i) {
        const auto id = static_cast<SpriteId>(i);
        const std::string name(Sprites::Name(id));
        SCOPED_TRACE(name);
        auto sprite = Sprites::Get(id);
        ASSERT_NE(sprite, nullptr);
        // The lookup by name has to return the very sprite that Get returned, not an equal copy.
        EXPECT_EQ(Sprites::Find(name), sprite);
        EXPECT_EQ(sprite->name, name);
        // A drawn shape: some texels solid, some clear (gradients run from clear to solid).
        int solid = 0, clear = 0;
        const auto& t = *sprite->texture;
        // uvMin is a fraction of the whole texture, so times its width it gives the sprite's first
        // texel: 0.25 of 512 is 128.
        const int x0 = static_cast<int>(sprite->uvMin.x * static_cast<float>(t.width()));
        const int y0 = static_cast<int>(sprite->uvMin.y * static_cast<float>(t.height()));
        for (int y = 0; y < static_cast<int>(sprite->size.y); ++y)
            for (int x = 0; x < static_cast<int>(sprite->size.x); ++x) {
                const float a = t.GetPixel(x0 + x, y0 + y).a;
                // Texels with an alpha between 0.05 and 0.95, such as smoothed edges, count as
                // neither.
                solid += a > 0.95f ? 1 : 0;
                clear += a < 0.05f ? 1 : 0;
            }
        EXPECT_GT(solid, 0);
        EXPECT_GT(clear, 0);
    }
    EXPECT_EQ(Sprites::Find("NoSuchSprite"), nullptr);
}

// Every sprite on one sheet, at its own size and enlarged; nine-sliced panels keep their
// corners when stretched.
TEST_F(SpritesTest, SheetOfAllSpritesKeepsSlicedCornersCrisp) {
    // Ten sprites a row, rounded up: 41 sprites take 5 rows.
    const int rows = (static_cast<int>(SpriteId::Count) + 9) / 10;
    // Rows are 94 apart: 80 of sprite and 14 of gap. The last 80 pixels hold the wide panel, which
    // covers y 20..80 from the bottom.
    const int height = 40 + rows * 94 + 80;
    SetScreen(960, height);
    engine::Canvas* canvas = MakeCanvas();
    for (int i = 0; i < static_cast<int>(SpriteId::Count); ++i) {
        const auto id = static_cast<SpriteId>(i);
        auto* img = AddImage(Box(std::string(Sprites::Name(id)).c_str(), canvas->transform(), {0, 1},
                                 {20.0f + static_cast<float>(i % 10) * 94.0f, -20.0f - static_cast<float>(i / 10) * 94.0f}, {80, 80},
                                 {0, 1}));
        img->sprite = Sprites::Get(id);
        img->preserveAspect = true;
        // Only a sprite with a border can keep its corners apart from its middle, so the rest stay
        // plain images.
        if (img->sprite->hasBorder()) img->type = engine::Image::Type::Sliced;
    }
    auto* wide = AddImage(Box("WidePanel", canvas->transform(), {0, 0}, {20, 20}, {600, 60}, {0, 0}), Color::Hex(0x2f5f9e));
    wide->sprite = Sprites::Get(SpriteId::RoundedPanel);
    wide->type = engine::Image::Type::Sliced;
    Frame();
    testsupport::RasterImage img(960, height, Color::Hex(0x20242c));
    testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), img);
    // The sheet is written out only when the variable is set; the checks below do not depend on
    // it.
    if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) img.WritePng(std::string(dir) + "/ui-sprites.png");
    // The stretched panel's corner radius stays 20 pixels: the corner pixel is background,
    // a pixel 20 in along the edge is panel.
    EXPECT_NEAR(img.At(21, 21).b, Color::Hex(0x20242c).b, 0.03f);
    // The panel's and the background's blue differ by far more than 0.03, so one channel tells
    // them apart.
    EXPECT_NEAR(img.At(320, 22).b, Color::Hex(0x2f5f9e).b, 0.03f);
    EXPECT_NEAR(img.At(42, 50).b, Color::Hex(0x2f5f9e).b, 0.03f);
}

}  // namespace
