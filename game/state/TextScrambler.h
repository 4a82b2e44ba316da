#pragma once
// The reversible text scrambler beneath the save format.
//
// Scramble turns each character of a text into two alphabet characters: the character is XORed
// with the key character at its position (the key repeats), offset by the key's length, written
// as 8 binary digits, and every group of 4 digits picks an alphabet character from one of four
// interleaved columns; the column advances with every output character. Unscramble reverses it.
//
// The format holds 7-bit characters (0-127) under keys of 1 to 128 such characters: then every
// scrambled character fits its 8 digits. Anything else is refused, never written half-right.
// Unscramble accepts exactly the texts that Scramble can produce with that key; any other text
// (a foreign character, a character in the wrong column, half a pair, a value out of range) is
// refused, so a damaged entry cannot turn into some other plausible value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/resources/SaveTexts.h"

namespace game {

struct TextScrambler {
    static constexpr std::string_view alphabet = SaveTexts::kAlphabet;
    // Only the first 64 alphabet characters ever appear in a scrambled text.
    static constexpr int kUsedAlphabetLength = 64;
    static constexpr int kMaxCharCode = 127;
    static constexpr std::size_t kMaxKeyLength = 128;

    // True when every character of text lies in the range the format holds.
    static constexpr bool IsEncodable(std::string_view text) {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) > kMaxCharCode) return false;
        }
        return true;
    }
    // True for a key of 1 to kMaxKeyLength characters in that range.
    static constexpr bool IsUsableKey(std::string_view key) {
        return !key.empty() && key.size() <= kMaxKeyLength && IsEncodable(key);
    }

    // The scrambled text, or nothing when text is not encodable or key not usable.
    static std::optional<std::string> Scramble(std::string_view text, std::string_view key);
    // The original text, or nothing when text is not a scrambled text of this key.
    static std::optional<std::string> Unscramble(std::string_view text, std::string_view key);

    // The alphabet character at index; an index outside the alphabet gives the fallback text.
    static std::string_view AlphabetCharAt(int index);
    // The first index of ch in the alphabet, or -1.
    static int AlphabetIndexOf(char ch);
    // Binary digits of value, most significant first, left-padded with '0' to width; zero or a
    // negative value gives width zeros. A value needing more digits keeps all of them.
    static std::string ToBinaryString(int value, int width);
    // The value of a text of binary digits; nothing for an empty text, any other character or a
    // value beyond int.
    static std::optional<int> ParseBinary(std::string_view text);
};

}  // namespace game
