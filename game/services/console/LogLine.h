#pragma once
// One line of the debug console: the message it shows now, under its name and category.
#include <string>

#include "engine/core/Ref.h"

namespace engine { class Text; }

namespace game {

struct LogLine {
    std::string name;
    std::string category;
    std::string message;
    // The text element of the line's object.
    engine::Ref<engine::Text> label;
};

}  // namespace game
