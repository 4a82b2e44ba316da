#pragma once
// What prefs_crash_writer stores, shared with the test that kills it: every save writes one
// generation number g into all keys, as an int, a float or a string by key.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"

namespace prefscrash {

constexpr int kKeyCount = 200;
// The writer's output: one byte when the store is open, one after each successful save.
constexpr char kOpenedByte = 'o';
constexpr char kSavedByte = 's';

inline std::string Key(int i) { return "key " + std::to_string(i); }
constexpr std::string_view kTextPrefix = "generation ";
inline std::string Text(int g) { return std::string(kTextPrefix) + std::to_string(g) + std::string(60, '.'); }
inline float Number(int g) { return static_cast<float>(g) + 0.25f; }

inline void Write(int i, int g) {
    using engine::PlayerPrefs;
    switch (i % 3) {
        case 0: PlayerPrefs::SetInt(Key(i), g); break;
        case 1: PlayerPrefs::SetFloat(Key(i), Number(g)); break;
        default: PlayerPrefs::SetString(Key(i), Text(g)); break;
    }
}

// The generation that key i holds: 0 when it is missing, nothing when it holds no generation.
inline std::optional<int> Read(int i) {
    using engine::PlayerPrefs;
    const std::string key = Key(i);
    if (!PlayerPrefs::HasKey(key)) return 0;
    const std::string text = PlayerPrefs::GetString(key);
    const int g = i % 3 == 0   ? PlayerPrefs::GetInt(key, -1)
                  : i % 3 == 1 ? static_cast<int>(PlayerPrefs::GetFloat(key, -1.0f))
                               : std::atoi(text.c_str() + std::min(text.size(), kTextPrefix.size()));
    // Exactly what the writer stores for g, or not a generation at all.
    const bool exact = i % 3 == 0   ? g > 0
                       : i % 3 == 1 ? g > 0 && PlayerPrefs::GetFloat(key) == Number(g)
                                    : g > 0 && text == Text(g);
    return exact ? std::optional<int>(g) : std::nullopt;
}

}  // namespace prefscrash
