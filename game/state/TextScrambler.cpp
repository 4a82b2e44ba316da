/*
 * Converts text to and from its scrambled form by way of an intermediate string of binary digits.
 * Scramble builds the digits character by character and then cuts them into symbols; Unscramble
 * rebuilds the digits from the symbols, checking each one, and then undoes the key. The
 * compile-time checks hold the properties of the alphabet and the limits that both directions
 * count on.
 */
#include "game/state/TextScrambler.h"

#include <climits>

namespace game {

namespace {

constexpr bool AllDistinct(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Searching from i + 1 finds a later copy of the character. AlphabetIndexOf returns the
        // first match, so with a duplicate Unscramble would read the wrong index.
        if (text.find(text[i], i + 1) != std::string_view::npos) return false;
    }
    return true;
}

// The highest index Scramble asks for is 15 * 4 + 3 = 63.
static_assert(TextScrambler::alphabet.size() >= TextScrambler::kUsedAlphabetLength,
              "the scrambler needs at least 64 alphabet characters");
static_assert(AllDistinct(TextScrambler::alphabet), "alphabet characters must be distinct");
static_assert(TextScrambler::IsEncodable(TextScrambler::alphabet), "alphabet characters must be 7-bit");
static_assert(TextScrambler::alphabet.find(SaveTexts::kAlphabetFallback) == std::string_view::npos,
              "the fallback must not read as an alphabet character");
// With 7-bit text and key characters, (c ^ d) + key length stays within 8 binary digits.
static_assert(TextScrambler::kMaxCharCode + TextScrambler::kMaxKeyLength <= 255);

constexpr int kDigitsPerChar = 8;
constexpr int kDigitsPerSymbol = 4;
constexpr int kColumns = 4;

int Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

std::optional<std::string> TextScrambler::Scramble(std::string_view text, std::string_view key) {
    if (!IsUsableKey(key) || !IsEncodable(text)) return std::nullopt;
    const int keyLength = static_cast<int>(key.size());
    std::string digits;
    digits.reserve(text.size() * kDigitsPerChar);
    std::size_t j = 0;
    for (const char c : text) {
        // With text "A" (65) and key "k" (107): 65 ^ 107 = 42, plus key length 1 gives 43, or
        // 00101011. The halves 2 and 11 then pick indexes 2 * 4 + 0 = 8 and 11 * 4 + 1 = 45.
        digits += ToBinaryString((Code(c) ^ Code(key[j])) + keyLength, kDigitsPerChar);
        if (++j == key.size()) j = 0;
    }
    std::string scrambled;
    scrambled.reserve(digits.size() / kDigitsPerSymbol);
    int column = 0;
    for (std::size_t i = 0; i + kDigitsPerSymbol <= digits.size(); i += kDigitsPerSymbol) {
        // The result can be dereferenced unchecked because the slice is exactly four characters,
        // each '0' or '1'.
        const int n = *ParseBinary(std::string_view(digits).substr(i, kDigitsPerSymbol));
        scrambled += AlphabetCharAt(n * kColumns + column);
        column = (column + 1) % kColumns;
    }
    return scrambled;
}

std::optional<std::string> TextScrambler::Unscramble(std::string_view text, std::string_view key) {
    if (!IsUsableKey(key)) return std::nullopt;
    constexpr std::size_t kSymbolsPerChar = kDigitsPerChar / kDigitsPerSymbol;
    if (text.size() % kSymbolsPerChar != 0) return std::nullopt;
    std::string digits;
    digits.reserve(text.size() * kDigitsPerSymbol);
    int column = 0;
    for (const char ch : text) {
        const int index = AlphabetIndexOf(ch);
        // The remainder must match the running column: index 45 is valid only where column 1 is
        // due, and gives back 45 / 4 = 11.
        if (index < 0 || index >= kUsedAlphabetLength || index % kColumns != column) return std::nullopt;
        digits += ToBinaryString(index / kColumns, kDigitsPerSymbol);
        column = (column + 1) % kColumns;
    }
    const int keyLength = static_cast<int>(key.size());
    std::string plain;
    plain.reserve(text.size() / kSymbolsPerChar);
    std::size_t j = 0;
    for (std::size_t i = 0; i + kDigitsPerChar <= digits.size(); i += kDigitsPerChar) {
        // Eight digits can hold 0 to 255, so a damaged text can fall below zero here or end above
        // 127.
        const int mixed = *ParseBinary(std::string_view(digits).substr(i, kDigitsPerChar)) - keyLength;
        // Scramble never writes a value outside this range for a 7-bit character.
        if (mixed < 0 || mixed > kMaxCharCode) return std::nullopt;
        plain += static_cast<char>(Code(key[j]) ^ mixed);
        if (++j == key.size()) j = 0;
    }
    return plain;
}

std::string_view TextScrambler::AlphabetCharAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= alphabet.size()) return SaveTexts::kAlphabetFallback;
    return alphabet.substr(static_cast<std::size_t>(index), 1);
}

int TextScrambler::AlphabetIndexOf(char ch) {
    const std::size_t index = alphabet.find(ch);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

std::string TextScrambler::ToBinaryString(int value, int width) {
    std::string digits;
    // A value of zero or less skips the loop, and the padding below supplies all its digits.
    for (unsigned v = value > 0 ? static_cast<unsigned>(value) : 0u; v != 0; v >>= 1) {
        digits.insert(digits.begin(), (v & 1u) ? '1' : '0');
    }
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::optional<int> TextScrambler::ParseBinary(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        // Tested before doubling, so the int never overflows: 1073741823 still passes and can
        // become 2147483647, while anything larger is refused.
        if (value > (INT_MAX - 1) / 2) return std::nullopt;
        value = value * 2 + (c - '0');
    }
    return value;
}

}  // namespace game
