#pragma once
// One on-screen ride control of a given kind: press, release and click go through the ride
// flow's control handlers to the bike, the input state and the camera.
// Works in: OnEnable (runs its release action), and the pointer down, up and click events.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ride/RideEngineTypes.h"
#include "game/ride/RideTypes.h"

namespace game {

class ControlButton : public engine::Component {
public:
    ControlButtonKind controlType = ControlButtonKind::Horn;
    // The arrows, throttle and brake show these while held and released.
    engine::Color pressedColor;
    engine::Color normalColor;
    engine::Ref<engine::Image> controlImage;
    // The horn and light show these while on and off.
    std::shared_ptr<engine::Sprite> enableSprite;
    std::shared_ptr<engine::Sprite> disableSprite;

    // --- pointer events of the UI toolkit ---
    void OnPointerDown(const engine::PointerEventData& event);
    void OnPointerUp(const engine::PointerEventData& event);
    void OnPointerClick(const engine::PointerEventData& event);
};

}  // namespace game
