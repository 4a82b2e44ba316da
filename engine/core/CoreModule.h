#pragma once
// The core's own state outside the object runtime: time, random streams and the log.
#include "engine/core/Module.h"

namespace engine {
Module& CoreModule();
}
