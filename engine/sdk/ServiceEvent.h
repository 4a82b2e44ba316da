#pragma once
// An event of a service (an advertisement opened, a registration token arrived): listeners
// added to it are called, in the order added, on the main thread when the stand-in raises it.
#include "engine/ui/UIEvent.h"

namespace engine::sdk {

template <class... Args>
using ServiceEvent = UIEvent<Args...>;

}  // namespace engine::sdk
