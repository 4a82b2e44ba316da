#pragma once
// Sound state: sources advance by real time at the end of every frame (the backend's playback
// module then plays what they hold).
#include "engine/core/Module.h"

namespace engine {
Module& AudioModule();
}
