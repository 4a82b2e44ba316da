#pragma once
// Sound state: sources advance by real time at the end of every frame.
#include "engine/core/Module.h"

namespace engine {
Module& AudioModule();
}
