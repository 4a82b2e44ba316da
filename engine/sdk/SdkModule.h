#pragma once
// The stand-ins of the mobile services: their answers are delivered at the start of every frame
// (after the input), and the engine's reset forgets their state.
#include "engine/core/Module.h"

namespace engine {
Module& SdkModule();
}
