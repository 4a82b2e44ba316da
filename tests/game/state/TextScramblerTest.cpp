#include "game/state/TextScrambler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::TextScrambler;

// The pass-string byte at the top of the range: with a 128-character key of DEL characters a NUL
// scrambles to the largest value that still fits 8 binary digits.
const std::string kWidestKey(128, '\x7f');

struct Vector {
    const char* name;
    std::string text;
    std::string key;
    std::string scrambled;
};

// Pinned output: saves written by earlier builds must keep reading.
TEST(TextScramblerTest, ScramblesToThePinnedTexts) {
    const std::vector<Vector> vectors = {
        {"empty text", "", "k", ""},
        {"one character", "A", "k", "ja"},
        {"key repeats over a longer text, columns run on", "Hello, track", "pit-lane", "9k~qjkSvpaoZn2~vpF~eEzSX"},
        {"key longer than the text", "7", "kerb-and-cone.7-long-key", "fI"},
        {"one-character key", "~ !", "Q", "YklifK"},
        {"range ends with the widest key", std::string("\x00\x7f", 2), kWidestKey, "JzPe"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(TextScrambler::Scramble(v.text, v.key), v.scrambled);
        EXPECT_EQ(TextScrambler::Unscramble(v.scrambled, v.key), v.text);
    }
}

TEST(TextScramblerTest, EveryCharacterOfTheRangeRoundTripsUnderAssortedKeys) {
    std::string every;
    for (int c = 0; c <= TextScrambler::kMaxCharCode; ++c) every += static_cast<char>(c);
    const std::vector<std::string> keys = {"k", "pit-lane", std::string(1, '\0'), kWidestKey, "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"};
    for (const std::string& key : keys) {
        SCOPED_TRACE("key length " + std::to_string(key.size()));
        const std::optional<std::string> scrambled = TextScrambler::Scramble(every, key);
        ASSERT_TRUE(scrambled);
        EXPECT_EQ(scrambled->size(), every.size() * 2);
        // Only the first 64 alphabet characters are ever written.
        for (const char ch : *scrambled) {
            const int index = TextScrambler::AlphabetIndexOf(ch);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, TextScrambler::kUsedAlphabetLength);
        }
        EXPECT_EQ(TextScrambler::Unscramble(*scrambled, key), every);
    }
}

TEST(TextScramblerTest, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"text with a UTF-8 character", "caf\xc3\xa9", "k"},
        {"text with byte 128", std::string(1, '\x80'), "k"},
        {"empty key", "cash", ""},
        {"key one past the longest", "cash", std::string(129, 'a')},
        {"key with a byte above 127", "cash", "k\xff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextScrambler::Scramble(c.text, c.key), std::nullopt);
    }
    EXPECT_EQ(TextScrambler::Unscramble("ja", ""), std::nullopt);
}

// Only what Scramble can write reads back; anything else is damage.
TEST(TextScramblerTest, UnscrambleRefusesTextsScrambleCannotProduce) {
    const std::string good = *TextScrambler::Scramble("1000", "k");
    ASSERT_EQ(TextScrambler::Unscramble(good, "k"), "1000");
    auto withCharAt = [&](size_t pos, char ch) {
        std::string text = good;
        text[pos] = ch;
        return text;
    };
    // 'p' is column 0 of the alphabet: right in first place, wrong anywhere else.
    ASSERT_EQ(TextScrambler::AlphabetIndexOf('p'), 0);
    struct Case {
        const char* name;
        std::string text;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"odd length", good.substr(0, good.size() - 1), "k"},
        {"character outside the alphabet", withCharAt(2, '_'), "k"},
        {"the fallback text", withCharAt(0, '?'), "k"},
        {"byte above 127", withCharAt(1, '\xc3'), "k"},
        {"alphabet character in the wrong column", withCharAt(1, 'p'), "k"},
        // "pk" is 0x00: below the key length it was offset by.
        {"value below the key offset", "pk", "k"},
        // The last alphabet characters of their columns make 0xff: beyond 127 + key length 1.
        {"value beyond the character range", std::string(1, TextScrambler::alphabet[60]) + TextScrambler::alphabet[61], "k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextScrambler::Unscramble(c.text, c.key), std::nullopt);
    }
}

TEST(TextScramblerTest, AlphabetLookupsAndBinaryHelpers) {
    const int size = static_cast<int>(TextScrambler::alphabet.size());
    EXPECT_EQ(TextScrambler::AlphabetCharAt(0), TextScrambler::alphabet.substr(0, 1));
    EXPECT_EQ(TextScrambler::AlphabetCharAt(size - 1), TextScrambler::alphabet.substr(size - 1, 1));
    EXPECT_EQ(TextScrambler::AlphabetCharAt(size), game::SaveTexts::kAlphabetFallback);
    EXPECT_EQ(TextScrambler::AlphabetCharAt(-1), game::SaveTexts::kAlphabetFallback);
    EXPECT_EQ(TextScrambler::AlphabetIndexOf('?'), -1);
    EXPECT_EQ(TextScrambler::AlphabetIndexOf('\0'), -1);

    struct Binary {
        int value;
        int width;
        const char* digits;
    };
    const std::vector<Binary> binaries = {
        {0, 4, "0000"}, {-5, 4, "0000"}, {5, 8, "00000101"}, {255, 8, "11111111"}, {256, 8, "100000000"}, {1, 0, "1"},
    };
    for (const Binary& b : binaries) {
        SCOPED_TRACE(b.digits);
        EXPECT_EQ(TextScrambler::ToBinaryString(b.value, b.width), b.digits);
        EXPECT_EQ(TextScrambler::ParseBinary(b.digits), b.value > 0 ? b.value : 0);
    }
    EXPECT_EQ(TextScrambler::ParseBinary(""), std::nullopt);
    EXPECT_EQ(TextScrambler::ParseBinary("0120"), std::nullopt);
    EXPECT_EQ(TextScrambler::ParseBinary(std::string(31, '1')), 2147483647);
    EXPECT_EQ(TextScrambler::ParseBinary("1" + std::string(31, '0')), std::nullopt);
}

}  // namespace
