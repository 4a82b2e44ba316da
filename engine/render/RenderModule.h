#pragma once
// Rendering state that game code sets (quality level, ...).
#include "engine/core/Module.h"

namespace engine {
Module& RenderModule();
}
