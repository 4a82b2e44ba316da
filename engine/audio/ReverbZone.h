#pragma once
// A reverb zone: on while the component is enabled.
#include "engine/core/Component.h"

namespace engine {

class ReverbZone : public Component {};

}  // namespace engine
