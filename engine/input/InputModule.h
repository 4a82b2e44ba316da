#pragma once
// Applies the queued input events at the start of every frame.
#include "engine/core/Module.h"

namespace engine {
Module& InputModule();
}
