#pragma once
// One on-screen ride control of a given kind: press, release and click go through the ride
// flow's control handlers to the bike, the input state and the camera. On the desktop its keys
// (RideKeyBindings) press it as a pointer would: the control adds their key shortcuts to its
// object when it wakes up.
// Works in: Awake (key shortcuts), OnEnable (runs its release action), and the pointer down, up
// and click events.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"
#include "game/resources/RideTypes.h"

namespace game {

class ControlButton : public engine::Component, public engine::PointerHandler {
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
    std::uint32_t HandledPointerEvents() const override {
        return engine::PointerEvent::Down | engine::PointerEvent::Up | engine::PointerEvent::Click;
    }
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Press();
    void Release();
    // The press (held) or release action of this kind.
    void Hold(bool held);
    void Click();
    void ShowColor(const engine::Color& color);
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void AddKeyShortcuts();
};

}  // namespace game
