#pragma once
// One category of the debug console's lines, with the button that shows or hides them.
#include <string>

#include "engine/core/Ref.h"

namespace engine { class Button; }

namespace game {

struct LogCategory {
    std::string name;
    bool visible = true;
    engine::Ref<engine::Button> button;
};

}  // namespace game
