#pragma once
// The store of saved progress and settings, over engine::PlayerPrefs.
//
// Every value is written twice, each copy under its own scrambled key with a scrambled value
// (PrefsCipher's two pass strings). A value reads back only when both copies exist and unscramble
// to the same text; anything else (a missing copy, a copy edited outside the game, copies that
// disagree, a text that does not parse as the type asked for) reads as the caller's default.
// Damaged entries stay until the next write of that value replaces both copies. A value whose
// copies are damaged (one missing, one changed, copies that disagree) is reported with a warning
// that names its key, never what the copies hold; a value never written is not reported.
//
// Text forms, all independent of the locale: integers in decimal, floats in the shortest decimal
// text that reads back as the same float, bools as SaveTexts::kTrueWord / kFalseWord, strings as
// they are. Keys and string values must be 7-bit text; a write the format cannot hold is refused
// with a logged error and leaves the stored entries as they were.
//
// No Set flushes; Save commits everything pending.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

struct SecurePrefs {
    // Both copies exist and agree.
    static bool HasValidEntry(std::string_view key);

    // Write both copies (primary first). False, logged, and nothing written when refused.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetBool(std::string_view key, bool value);
    static bool SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // Three floats under the key followed by a component suffix each; a missing component takes
    // its default from the default vector.
    static bool SetVector3(std::string_view key, float x, float y, float z);
    static engine::Vector3 GetVector3(std::string_view key, const engine::Vector3& defaultValue);
    // Red, green and blue as for SetVector3; alpha is not stored and always reads as 1.
    static bool SetColor(std::string_view key, float r, float g, float b, float a);
    static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);

    // Single plain entries, neither doubled nor scrambled: the selected rider character
    // (default 0) and an outfit text per character (default SaveTexts::kIndexedStringDefault).
    static void SetPlainInt(int value);
    static int GetPlainInt();
    static void SetIndexedString(int index, std::string_view value);
    static std::string GetIndexedString(int index);

    // Deletes every preference entry, ours and the plain ones of the rest of the game.
    static void DeleteAll();
    // Commits the pending changes to storage; false (logged by the store) when that failed.
    static bool Save();
};

}  // namespace game
