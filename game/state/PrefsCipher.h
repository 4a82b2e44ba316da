#pragma once
// Scrambles save keys and values with one of the two built-in pass strings (build settings, see
// game/BuildConfig.h). Every saved value is written once under each of them.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct PrefsCipher {
    // Nothing when the text holds a character the save format cannot hold (see TextScrambler).
    static std::optional<std::string> EncipherPrimary(std::string_view text);
    static std::optional<std::string> EncipherMirror(std::string_view text);
    // Nothing when the text is not one that the matching Encipher can produce.
    static std::optional<std::string> DecipherPrimary(std::string_view text);
    static std::optional<std::string> DecipherMirror(std::string_view text);
};

}  // namespace game
