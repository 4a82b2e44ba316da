/*
 * Scrambles and unscrambles save text under two build-time keys, one for each stored copy of a
 * value; text must be read back with the key that wrote it.
 */
#include "game/state/PrefsCipher.h"

#include "game/BuildConfig.h"
#include "game/state/TextScrambler.h"

namespace game {

namespace {

// Changing either string changes the scrambled text, so saves written under the former string no
// longer match.
constexpr std::string_view kPrimary = BuildConfig::kPassPrimary;
constexpr std::string_view kMirror = BuildConfig::kPassMirror;

// A bad build setting would make every save unreadable, so it stops the build instead.
static_assert(TextScrambler::IsUsableKey(kPrimary),
              "OVERTAKE_PASS_PRIMARY must be 1 to 128 characters of 7-bit ASCII");
static_assert(TextScrambler::IsUsableKey(kMirror), "OVERTAKE_PASS_MIRROR must be 1 to 128 characters of 7-bit ASCII");
static_assert(kPrimary != kMirror, "the two pass strings must differ, or both copies of a value are one entry");

}  // namespace

std::optional<std::string> PrefsCipher::EncipherPrimary(std::string_view text) {
    return TextScrambler::Scramble(text, kPrimary);
}

std::optional<std::string> PrefsCipher::EncipherMirror(std::string_view text) {
    return TextScrambler::Scramble(text, kMirror);
}

// The optional from TextScrambler is passed on as it is, so a caller has to check for an empty
// result before using the text.
std::optional<std::string> PrefsCipher::DecipherPrimary(std::string_view text) {
    return TextScrambler::Unscramble(text, kPrimary);
}

std::optional<std::string> PrefsCipher::DecipherMirror(std::string_view text) {
    return TextScrambler::Unscramble(text, kMirror);
}

}  // namespace game
