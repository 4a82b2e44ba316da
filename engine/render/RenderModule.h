#pragma once
// Rendering state that game code sets (quality level, fog and ambient, the screen-space and
// world-sprite lists of the frame) and the lens flares' fading.
#include "engine/core/Module.h"

namespace engine {
Module& RenderModule();
}
