/*
 * Checks the PNG encoder and decoder against generated pixels, then the texture, sprite and
 * screenshot code built on them. Most pictures come from Pattern, so expected pixels can be
 * recomputed instead of stored. Encoded turns a pattern into file bytes, which the refusal cases
 * cut, damage or patch; a patched header needs its checksum recomputed last.
 */
#include "engine/storage/Png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/render/TextureFactory.h"
#include "engine/ui/Sprites.h"
#include "support/TempDir.h"

namespace {

using engine::Png;

// Every pixel different, alpha included, so that a swapped row, column or channel shows.
std::vector<std::uint8_t> Pattern(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    // The cast keeps the low eight bits. The first pixel is 0, 37, 74, 111 and the second starts
    // at 4 * 37 + 1 = 149.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37u + i / 4u);
    return rgba;
}

// The PNG chunk checksum (CRC-32) of `bytes`.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // sign-extended and disturb the upper 24 bits.
        crc ^= static_cast<std::uint8_t>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, so at + 4 must not pass the end of the string.
// 100000 is 0x000186a0 and is stored as 00 01 86 a0.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

std::string Encoded(int width, int height) {
    auto png = Png::Encode(width, height, Pattern(width, height), Png::Alpha::Keep);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed encode is
    // recorded here and the caller goes on with an empty string.
    EXPECT_TRUE(png.has_value());
    return png.value_or("");
}

TEST(PngTest, RoundTripKeepsEveryPixelAndTheRowOrder) {
    const int width = 5, height = 3;
    const auto pixels = Pattern(width, height);
    const auto png = Png::Encode(width, height, pixels, Png::Alpha::Keep);
    ASSERT_TRUE(png.has_value());
    const auto decoded = Png::Decode(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    EXPECT_EQ(decoded->rgba, pixels);
}

TEST(PngTest, OpaqueEncodingWritesFullAlphaAndKeepsTheColours) {
    auto pixels = Pattern(4, 2);
    const auto decoded = Png::Decode(Png::Encode(4, 2, pixels, Png::Alpha::Opaque).value());
    ASSERT_TRUE(decoded.has_value());
    // Alpha is the fourth byte of each pixel, so only indexes 3, 7, 11 and so on change in the
    // expected data.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    EXPECT_EQ(decoded->rgba, pixels);
}

TEST(PngTest, RefusesWhatIsNotAWholePictureOrTooLarge) {
    const std::string good = Encoded(16, 16);
    std::string badCrc = good;
    badCrc[good.size() / 2] ^= 0x5a;  // inside the image data
    // A 1 x 1 picture whose header says 100000 x 100000 (its header checksum put right).
    std::string huge = Encoded(1, 1);
    // The signature takes 8 bytes, then the header chunk has 4 for its length and 4 for its type,
    // which puts the width at 16 and the height at 20.
    PutBigEndian(huge, 16, 100000);  // width
    PutBigEndian(huge, 20, 100000);  // height
    // The checksum covers the chunk type and its 13 data bytes, 17 from offset 12, and sits right
    // behind them at 29. It must follow both size changes, or the picture could be refused for its
    // checksum and not its size.
    PutBigEndian(huge, 29, Crc32(std::string_view(huge).substr(12, 17)));
    const struct {
        const char* name;
        std::string bytes;
        int maxSide;
    } rows[] = {
        {"empty", "", Png::kMaxSide},
        {"not a PNG", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", Png::kMaxSide},
        {"text", "<html><body>Not Found</body></html>", Png::kMaxSide},
        {"signature only", good.substr(0, 8), Png::kMaxSide},
        {"header only", good.substr(0, 33), Png::kMaxSide},
        {"cut in the image data", good.substr(0, good.size() / 2), Png::kMaxSide},
        {"damaged image data", badCrc, Png::kMaxSide},
        {"header claims 100000 a side", huge, Png::kMaxSide},
        {"one pixel wider than allowed", Encoded(Png::kMaxSide + 1, 1), Png::kMaxSide},
        {"taller than the caller allows", Encoded(2, 9), 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string why;
        // A refusal has to give a reason as well as no picture.
        EXPECT_FALSE(Png::Decode(row.bytes, row.maxSide, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
    std::string why;
    EXPECT_FALSE(Png::Decode(huge, Png::kMaxSide, &why).has_value());
    EXPECT_EQ(why, "100000 x 100000 is larger than 2048 x 2048");
    // The limit itself is allowed: 2048 wide passes where 2049 was refused, and with a caller's
    // limit of 8 a height of 8 passes where 9 was refused.
    EXPECT_TRUE(Png::Decode(Encoded(Png::kMaxSide, 1)).has_value());
    EXPECT_TRUE(Png::Decode(Encoded(2, 8), 8).has_value());
}

TEST(PngTest, RefusesToEncodeMissingPixels) {
    EXPECT_FALSE(Png::Encode(0, 4, {}, Png::Alpha::Keep).has_value());
    // 63 bytes, one short of the 64 that 4 x 4 pixels need.
    EXPECT_FALSE(Png::Encode(4, 4, std::vector<std::uint8_t>(4 * 4 * 4 - 1), Png::Alpha::Keep).has_value());
}

TEST(PngTest, APictureBecomesATextureAndASpriteAndAFailedOneNeither) {
    const std::string png = Encoded(6, 4);
    const auto texture = engine::TextureFactory::FromPng(png, "promo");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    EXPECT_EQ(texture->pixels(), Pattern(6, 4));
    EXPECT_FALSE(texture->mipmaps);
    const auto sprite = engine::Sprites::OfWholeTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_FLOAT_EQ(sprite->size.x, 6.0f);
    EXPECT_FLOAT_EQ(sprite->size.y, 4.0f);
    EXPECT_FLOAT_EQ(sprite->uvMax.x, 1.0f);

    // Half a file gives a null texture, and the sprite call passes that null on, so the two calls
    // can be chained without a check between them.
    const auto broken = engine::TextureFactory::FromPng(png.substr(0, png.size() / 2));
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(engine::Sprites::OfWholeTexture(broken), nullptr);
}

TEST(PngTest, ScreenshotsAreWrittenOpaqueByTheSameEncoder) {
    testsupport::TempDir dir;
    const std::string path = dir.File("shot.png");
    ASSERT_TRUE(engine::Screenshot::WritePng(path, 3, 2, Pattern(3, 2)));
    const std::string file = testsupport::ReadFileBytes(path);
    // Comparing whole files works only while the encoder gives identical bytes for identical
    // input.
    EXPECT_EQ(file, Png::Encode(3, 2, Pattern(3, 2), Png::Alpha::Opaque).value());
}

}  // namespace
