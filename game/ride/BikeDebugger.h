#pragma once
// A debug overlay of the bike (immediate-mode text fields): top speed, maximum rpm, current rpm
// and displayed gear.
// Works in: Start (finds the bike by its tag), and the immediate-mode overlay pass.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BikeController;

class BikeDebugger : public engine::Component {
public:
    engine::Ref<BikeController> bike;
};

}  // namespace game
