#pragma once
// Key names as input scripts write them: a letter ("W"), a digit ("1"), or a name from the
// table ("Space", "UpArrow", "LeftShift", "F5", "Back", ...); case does not matter.
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyNames {
public:
    static std::optional<KeyCode> Parse(std::string_view name);
};

}  // namespace engine
