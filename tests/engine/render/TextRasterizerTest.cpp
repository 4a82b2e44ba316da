/*
 * Renders text first with a font folder that does not exist, then with the default fonts after an
 * engine reset. The log subscription has to come before the first rendering, or the warning would
 * go uncounted. The second half looks at line count, height and individual pixels.
 */
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "support/EngineFixture.h"

namespace {

using engine::TextRasterizer;

class TextRasterizerTest : public testsupport::EngineFixture {};

TEST_F(TextRasterizerTest, AMissingFontDrawsNothingAndWarnsOnce) {
    int warnings = 0;
    engine::Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) ++warnings;
    });
    engine::Log::echoToStderr = false;
    engine::FontLibrary::folderOverride = "/nonexistent";
    for (int frame = 0; frame < 3; ++frame) {
        // A different size each time makes every call a new request, so the single warning cannot
        // come from repeating an identical one.
        const auto r = TextRasterizer::Render("SPEED 120", 32 + frame);
        EXPECT_EQ(r.texture, nullptr);
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(TextRasterizer::FontAvailable());
    // After a reset the default font is found again.
    engine::Engine::Reset();
    const auto r = TextRasterizer::Render("SPEED 120\nkm/h", 32, engine::TextAlignment::Center);
    // The texture is dereferenced from here on, so a missing font must end the test instead of
    // only failing it.
    ASSERT_NE(r.texture, nullptr) << "the DejaVu font is missing at " << engine::FontLibrary::PathOf(engine::FontStyle::Regular);
    EXPECT_EQ(r.lines, 2);
    EXPECT_GE(r.texture->height(), 2 * r.lineHeight - 2);
    // Glyphs are white with coverage in alpha: somewhere opaque, somewhere clear.
    bool opaque = false, clear = false;
    for (int y = 0; y < r.texture->height(); ++y)
        for (int x = 0; x < r.texture->width(); ++x) {
            const engine::Color c = r.texture->GetPixel(x, y);
            opaque = opaque || c.a > 0.9f;
            clear = clear || c.a < 0.1f;
            // Red stays at 1 even where alpha is 0, so filtering across a glyph's edge does not
            // blend in a dark fringe.
            ASSERT_EQ(c.r, 1.0f);
        }
    EXPECT_TRUE(opaque && clear);
}

}  // namespace
