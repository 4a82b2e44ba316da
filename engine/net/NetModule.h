#pragma once
// Moves the HTTP transfers on and delivers their responses at the start of every frame.
#include "engine/core/Module.h"

namespace engine {
Module& NetModule();
}
