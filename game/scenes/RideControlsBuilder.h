#pragma once
// Builds the ride's on-screen controls into the display's control area: the three layouts
// (buttons, handlebar, tilt) in their four variants each, the controls every variant shares, the
// manual gear buttons, and the fly-in of the shared buttons. Every variant starts hidden; the
// settings screen's ShowRideControls puts up the one the control option chooses.
#include <array>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class ControlButtonAnimation;

struct RideControlVariants {
    engine::Object* parent = nullptr;
    engine::Object* normal = nullptr;
    engine::Object* autoThrottle = nullptr;
    engine::Object* invertNormal = nullptr;
    engine::Object* invertAutoThrottle = nullptr;
};

struct RideControls {
    // 0 buttons, 1 handlebar, 2 tilt.
    std::array<RideControlVariants, 3> layouts;
    engine::Object* manualGearButtons = nullptr;
    ControlButtonAnimation* intro = nullptr;
};

class RideControlsBuilder {
public:
    static RideControls Build(engine::RectTransform& area);
};

}  // namespace game
