#pragma once
// The objects of one on-screen control layout: its container and its four variants (with or
// without throttle buttons, steering plain or mirrored).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

struct ControllersObjs {
    engine::Ref<engine::Object> parentObj;
    // Throttle buttons, normal steering.
    engine::Ref<engine::Object> normal;
    // No throttle buttons, normal steering.
    engine::Ref<engine::Object> autoThrottle;
    // Throttle buttons, inverted steering.
    engine::Ref<engine::Object> invert_Normal;
    // No throttle buttons, inverted steering.
    engine::Ref<engine::Object> invert_AutoThrottle;
};

}  // namespace game
