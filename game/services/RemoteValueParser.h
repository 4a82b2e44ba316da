#pragma once
// Reading the forms of the remote values, safely: numbers become 32-bit integers without
// overflow, and a combined value is either read whole or not at all, so one unreadable value
// changes nothing of its key.
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class RemoteValueParser {
public:
    // A number truncated toward zero to a 32-bit integer, saturating at the type's limits;
    // NaN gives `fallback`.
    static int ToInt(double value, int fallback);
    // A decimal integer (an optional sign, then digits; spaces around it are allowed) that fits
    // in 32 bits; nothing for anything else.
    static std::optional<int> DecimalInt(std::string_view text);
    // The first `count` parts of `text` split at `separator`, each a decimal integer; nothing when
    // a part is missing or is not one. Parts after them are not looked at.
    static std::optional<std::vector<int>> Parts(std::string_view text, std::string_view separator, int count);
};

}  // namespace game
