#pragma once
// The keys that press the ride's on-screen controls on the desktop: pressing a key is exactly a
// press of its control (the UI toolkit's key shortcuts), so a control that is hidden, covered or
// not unlocked is not pressed by its key either. The bike itself also reads Space (wheelie),
// R (horn) and, with manual gears, G and H (gear up and down), so the gear buttons take other keys.
#include <span>

#include "engine/input/KeyCode.h"
#include "game/resources/RideTypes.h"

namespace game {

struct RideKeyBinding {
    ControlButtonKind control;
    engine::KeyCode key;
};

class RideKeyBindings {
public:
    static std::span<const RideKeyBinding> Rows();
};

}  // namespace game
