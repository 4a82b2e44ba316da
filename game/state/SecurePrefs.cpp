/*
 * Turns typed values into text, stores that text as two enciphered PlayerPrefs entries, and hands
 * it back when both decipher to the same text. The typed setters lead to Write and the typed
 * getters to ReadValid; both take their entry keys from KeysFor, so a value is looked up under the
 * pair it was written to. ReadValid judges the copies, the getters judge the type, and either
 * failure ends in the caller's default. No state is held here, and Save has to follow a write to
 * commit it. The plain int and the indexed strings go straight to PlayerPrefs.
 */
#include "game/state/SecurePrefs.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "game/resources/SaveTexts.h"
#include "game/state/PrefsCipher.h"
#include "game/state/SaveKeys.h"
#include "game/state/TextScrambler.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// What a missing entry (or one of another type) reads as: never a scrambled text, so it fails
// to unscramble like any other damage.
constexpr std::string_view kAbsent = SaveTexts::kAlphabetFallback;
static_assert(kAbsent.size() % 2 == 1, "a scrambled text always has an even length");

// Keys reach the log escaped: a key read back from a damaged file can hold any bytes.
std::string LogText(std::string_view what, std::string_view key) {
    std::string message(SaveTexts::kLogPrefix);
    message += what;
    message += engine::PrintableText::Escape(key);
    return message;
}

void LogError(std::string_view what, std::string_view key) { engine::Log::Error(LogText(what, key)); }

struct EntryKeys {
    std::string primary;
    std::string mirror;
};

// The two entry keys of a base key; nothing (logged: a key is the code's fault, not the data's)
// when the key cannot be stored.
std::optional<EntryKeys> KeysFor(std::string_view key) {
    // Reads pass through here as well as writes, so a getter called with an empty key logs the
    // error and returns its default.
    if (key.empty()) {
        LogError(SaveTexts::kLogEmptyKey, key);
        return std::nullopt;
    }
    std::optional<std::string> primary = PrefsCipher::EncipherPrimary(key);
    std::optional<std::string> mirror = PrefsCipher::EncipherMirror(key);
    if (!primary || !mirror) {
        LogError(SaveTexts::kLogKeyOutOfRange, key);
        return std::nullopt;
    }
    // Under one shared key the mirror write would replace the primary text, leaving a single entry
    // and nothing to compare it with.
    if (*primary == *mirror) {
        LogError(SaveTexts::kLogKeyCopiesCollide, key);
        return std::nullopt;
    }
    return EntryKeys{std::move(*primary), std::move(*mirror)};
}

bool Write(std::string_view key, std::string_view text) {
    std::optional<EntryKeys> keys = KeysFor(key);
    if (!keys) return false;
    // Both texts are enciphered before the first SetString. A value that cannot be stored
    // therefore returns early with the old pair intact, instead of leaving one new copy beside one
    // old copy, which would read as damage.
    std::optional<std::string> primary = PrefsCipher::EncipherPrimary(text);
    std::optional<std::string> mirror = PrefsCipher::EncipherMirror(text);
    if (!primary || !mirror) {
        LogError(SaveTexts::kLogValueOutOfRange, key);
        return false;
    }
    PlayerPrefs::SetString(keys->primary, *primary);
    PlayerPrefs::SetString(keys->mirror, *mirror);
    return true;
}

// The stored text when both copies are there and agree. A value never written (neither copy
// there) is not damage; anything else that fails is reported, by key only.
std::optional<std::string> ReadValid(std::string_view key) {
    const std::optional<EntryKeys> keys = KeysFor(key);
    if (!keys) return std::nullopt;
    // Silent only when both entries are absent. If just one is there, the other reads as kAbsent
    // below, fails to decipher and ends in the warning.
    if (!PlayerPrefs::HasKey(keys->primary) && !PlayerPrefs::HasKey(keys->mirror)) return std::nullopt;
    std::optional<std::string> primary = PrefsCipher::DecipherPrimary(PlayerPrefs::GetString(keys->primary, kAbsent));
    const std::optional<std::string> mirror = PrefsCipher::DecipherMirror(PlayerPrefs::GetString(keys->mirror, kAbsent));
    // The null tests must come before the comparison, which dereferences both. If one copy reads
    // 100 and the other 120, neither is preferred: the value counts as damaged and the caller's
    // default applies.
    if (!primary || !mirror || *mirror != *primary) {
        engine::Log::Warning(LogText(SaveTexts::kLogCopiesDisagree, key));
        return std::nullopt;
    }
    return primary;
}

// Number forms through to_chars/from_chars: no locale, and floats in the shortest text that
// reads back as the same value.
template <typename T>
std::string NumberText(T value) {
    // A 32-bit int needs at most 11 characters (-2147483648) and the shortest form of a float also
    // fits easily, so to_chars cannot run out of room and its error code is not checked.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the length has to come from the returned end pointer.
    return std::string(buffer, result.ptr);
}

// Accepts a text only if all of it is one number of type T. For an int, "12a" stops at the letter,
// "1.5" stops at the point, and an empty text or one beyond the range of int sets an error code;
// each gives nullopt. For a float, from_chars also accepts "inf" and "nan", so callers that need a
// finite value must check for it.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::string WithSuffix(std::string_view key, std::string_view suffix) {
    std::string full(key);
    full += suffix;
    return full;
}

}  // namespace

// Looks at the copies, not at the type: an entry holding "abc" is valid here, yet GetInt on the
// same key returns its default. A damaged entry logs its warning from this call too.
bool SecurePrefs::HasValidEntry(std::string_view key) { return ReadValid(key).has_value(); }

bool SecurePrefs::SetInt(std::string_view key, int value) { return Write(key, NumberText(value)); }

bool SecurePrefs::SetFloat(std::string_view key, float value) { return Write(key, NumberText(value)); }

bool SecurePrefs::SetBool(std::string_view key, bool value) {
    return Write(key, value ? SaveTexts::kTrueWord : SaveTexts::kFalseWord);
}

bool SecurePrefs::SetString(std::string_view key, std::string_view value) { return Write(key, value); }

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    const std::optional<std::string> text = ReadValid(key);
    if (!text) return defaultValue;
    // A text that is intact but not an int falls back without a warning, since ReadValid has
    // already found both copies in order.
    return ParseNumber<int>(*text).value_or(defaultValue);
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    const std::optional<std::string> text = ReadValid(key);
    if (!text) return defaultValue;
    return ParseNumber<float>(*text).value_or(defaultValue);
}

// The match is exact, including case. An intact entry holding any other text gives the default,
// not false.
bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    const std::optional<std::string> text = ReadValid(key);
    if (!text) return defaultValue;
    if (*text == SaveTexts::kTrueWord) return true;
    if (*text == SaveTexts::kFalseWord) return false;
    return defaultValue;
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = ReadValid(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

bool SecurePrefs::SetVector3(std::string_view key, float x, float y, float z) {
    // Each WithSuffix result is a temporary that lives until the end of the full expression, so
    // the view passed to SetFloat stays valid during the call. The chain stops at the first
    // refusal; a base key that cannot be stored is refused at x, and y and z are not tried.
    return SetFloat(WithSuffix(key, SaveTexts::kSuffixX), x) && SetFloat(WithSuffix(key, SaveTexts::kSuffixY), y) &&
           SetFloat(WithSuffix(key, SaveTexts::kSuffixZ), z);
}

engine::Vector3 SecurePrefs::GetVector3(std::string_view key, const engine::Vector3& defaultValue) {
    return {GetFloat(WithSuffix(key, SaveTexts::kSuffixX), defaultValue.x),
            GetFloat(WithSuffix(key, SaveTexts::kSuffixY), defaultValue.y),
            GetFloat(WithSuffix(key, SaveTexts::kSuffixZ), defaultValue.z)};
}

bool SecurePrefs::SetColor(std::string_view key, float r, float g, float b, float /*a: not stored*/) {
    return SetFloat(WithSuffix(key, SaveTexts::kSuffixRed), r) &&
           SetFloat(WithSuffix(key, SaveTexts::kSuffixGreen), g) &&
           SetFloat(WithSuffix(key, SaveTexts::kSuffixBlue), b);
}

engine::Color SecurePrefs::GetColor(std::string_view key, const engine::Color& defaultValue) {
    return {GetFloat(WithSuffix(key, SaveTexts::kSuffixRed), defaultValue.r),
            GetFloat(WithSuffix(key, SaveTexts::kSuffixGreen), defaultValue.g),
            GetFloat(WithSuffix(key, SaveTexts::kSuffixBlue), defaultValue.b), 1.0f};
}

// Written without KeysFor or Write, so HasValidEntry and GetInt do not find this value;
// GetPlainInt is its counterpart.
void SecurePrefs::SetPlainInt(int value) { PlayerPrefs::SetInt(SaveKeys::kPlainInt, value); }

int SecurePrefs::GetPlainInt() { return PlayerPrefs::GetInt(SaveKeys::kPlainInt, 0); }

void SecurePrefs::SetIndexedString(int index, std::string_view value) {
    PlayerPrefs::SetString(SaveKeys::ItemKey(SaveKeys::kIndexedStringPrefix, index), value);
}

std::string SecurePrefs::GetIndexedString(int index) {
    return PlayerPrefs::GetString(SaveKeys::ItemKey(SaveKeys::kIndexedStringPrefix, index),
                                  SaveTexts::kIndexedStringDefault);
}

// With both copies of every value gone, the scrambled getters return their defaults and log no
// warning.
void SecurePrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }

bool SecurePrefs::Save() { return PlayerPrefs::Save(); }

}  // namespace game
