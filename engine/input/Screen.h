#pragma once
// The size of the screen in pixels: the window's drawable area on the desktop, the configured
// size headless. Pointer positions (Input) are measured on it, origin at the bottom-left.
#include "engine/math/Vector2.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
};

}  // namespace engine
