#pragma once
// Application facts and the wall clock.
#include "engine/core/Module.h"

namespace engine {
Module& AppModule();
}
