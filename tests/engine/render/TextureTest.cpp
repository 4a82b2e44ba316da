#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "engine/render/TextureFactory.h"

namespace {

using engine::Color;
using engine::Texture;

// A painted texture makes its pixels once, on their first use, whichever call uses them first;
// later painting goes over the first; painting is no change for the renderer to upload again.
TEST(TextureTest, APaintedTextureIsPaintedOnceOnFirstUseWhateverUsesItFirst) {
    const struct {
        const char* what;
        void (*use)(Texture&);
    } firstUses[] = {
        {"reading a pixel", [](Texture& t) { (void)t.GetPixel(0, 0); }},
        {"reading the pixels", [](Texture& t) { (void)t.pixels(); }},
        {"writing a pixel", [](Texture& t) { t.SetPixel(3, 3, Color::Blue()); }},
        {"writing the pixels", [](Texture& t) { (void)t.mutablePixels(); }},
    };
    for (const auto& first : firstUses) {
        int paintings = 0;
        auto t = Texture::Painted(4, 4, "test", [&paintings](Texture& p) {
            ++paintings;
            p.Fill(Color::Red());
        });
        t->ThenPaint([](Texture& p) { p.SetPixel(1, 1, Color::Green()); });
        const std::uint64_t version = t->version();
        EXPECT_FALSE(t->painted()) << first.what;
        EXPECT_EQ(paintings, 0) << first.what;
        first.use(*t);
        EXPECT_TRUE(t->painted()) << first.what;
        EXPECT_EQ(paintings, 1) << first.what;
        EXPECT_EQ(t->GetPixel(0, 0).r, 1.0f) << first.what;
        EXPECT_EQ(t->GetPixel(1, 1).g, 1.0f) << first.what << ": later painting goes over the first";
        EXPECT_EQ(t->version(), version) << first.what;
        EXPECT_EQ(t->pixels().size(), 4u * 4u * 4u) << first.what;
        EXPECT_EQ(paintings, 1) << first.what;
    }
}

TEST(TextureTest, PaintingAfterThePixelsExistHappensAtOnce) {
    auto t = Texture::Painted(2, 2, "test", [](Texture& p) { p.Fill(Color::Black()); });
    (void)t->pixels();
    t->ThenPaint([](Texture& p) { p.SetPixel(0, 0, Color::White()); });
    EXPECT_EQ(t->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(t->GetPixel(1, 1).r, 0.0f);
}

TEST(TextureTest, FactoryTexturesWaitForTheirFirstUseAndKeepTheirSettings) {
    const auto glow = engine::TextureFactory::RadialGlow(16, Color::White(), Color::Clear());
    EXPECT_FALSE(glow->painted());
    EXPECT_EQ(glow->wrapMode, engine::WrapMode::Clamp);
    // The pixels nearest the middle are the bright core, the corner the clear rim.
    EXPECT_GT(glow->GetPixel(8, 8).a, 0.8f);
    EXPECT_NEAR(glow->GetPixel(0, 0).a, 0.0f, 0.02f);
}

}  // namespace
