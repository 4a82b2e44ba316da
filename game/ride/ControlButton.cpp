/*
 * Turns pointer events on one on-screen control into calls on the ride's GameUI, and repaints the
 * control's image to match. Held controls, such as the throttle and the horn, work as a pair of
 * press and release, while the gears and the light act on a click. Keys bound to the same control
 * become KeyShortcut components on its object at Awake. Enabling a control already runs its
 * release through GameUI, so that instance must exist by then.
 */
#include "game/ride/ControlButton.h"

#include "engine/core/Object.h"
#include "engine/ui/KeyShortcut.h"
#include "game/resources/RideKeyBindings.h"
#include "game/ride/GameUI.h"

namespace game {

using K = ControlButtonKind;

void ControlButton::Awake() { AddKeyShortcuts(); }

void ControlButton::AddKeyShortcuts() {
    for (const RideKeyBinding& binding : RideKeyBindings::Rows()) {
        if (binding.control != controlType) continue;
        bool present = false;
        for (const auto& c : gameObject()->components()) {
            const auto* shortcut = dynamic_cast<const engine::KeyShortcut*>(c.get());
            // The components are searched again for each binding, so a key that is already on the
            // object, or listed twice for this control, gets one shortcut.
            if (shortcut && shortcut->key == binding.key) present = true;
        }
        if (!present) gameObject()->AddComponent<engine::KeyShortcut>()->key = binding.key;
    }
}

// A control starts out released: a throttle, for instance, reports OnThrottleUp and takes
// normalColor. This also ends a hold that was still on when the object was disabled.
void ControlButton::OnEnable() { Release(); }

void ControlButton::OnPointerDown(engine::PointerEventData&) { Press(); }
void ControlButton::OnPointerUp(engine::PointerEventData&) { Release(); }
void ControlButton::OnPointerClick(engine::PointerEventData&) { Click(); }

void ControlButton::Press() {
    GameUI* ui = GameUI::GetInstance();
    switch (controlType) {
        case K::Horn:
            ui->OnHornDown();
            ShowSprite(enableSprite);
            break;
        case K::LookLeft: ui->OnLookLeftDown(); break;
        case K::LookRight: ui->OnLookRightDown(); break;
        case K::WheelsUp: ui->OnWheelieDown(); break;
        case K::LeftArrow:
            ui->OnLeftArrowDown();
            ShowColor(pressedColor);
            break;
        case K::RightArrow:
            ui->OnRightArrowDown();
            ShowColor(pressedColor);
            break;
        case K::Throttle:
            ui->OnThrottleDown();
            ShowColor(pressedColor);
            break;
        case K::Brake:
            ui->OnBrakeDown();
            ShowColor(pressedColor);
            break;
        // These act in Click; handling them here as well would shift two gears for one tap.
        case K::GearUp:
        case K::GearDown:
        case K::Light: break;
    }
}

void ControlButton::Release() {
    GameUI* ui = GameUI::GetInstance();
    switch (controlType) {
        case K::Horn:
            ui->OnHornUp();
            ShowSprite(disableSprite);
            break;
        case K::LookLeft: ui->OnLookLeftUp(); break;
        case K::LookRight: ui->OnLookRightUp(); break;
        case K::WheelsUp: ui->OnWheelieUp(); break;
        case K::LeftArrow:
            ui->OnLeftArrowUp();
            ShowColor(normalColor);
            break;
        case K::RightArrow:
            ui->OnRightArrowUp();
            ShowColor(normalColor);
            break;
        case K::Throttle:
            ui->OnThrottleUp();
            ShowColor(normalColor);
            break;
        case K::Brake:
            ui->OnBrakeUp();
            ShowColor(normalColor);
            break;
        case K::GearUp:
        case K::GearDown:
        case K::Light: break;
    }
}

void ControlButton::Click() {
    GameUI* ui = GameUI::GetInstance();
    switch (controlType) {
        case K::GearUp: ui->OnGearUpClicked(); break;
        case K::GearDown: ui->OnGearDownClicked(); break;
        // The button keeps no on/off flag of its own; the state that ToggleLight returns picks the
        // sprite.
        case K::Light: ShowSprite(ui->ToggleLight() ? enableSprite : disableSprite); break;
        default: break;
    }
}

void ControlButton::ShowColor(const engine::Color& color) {
    // The image is optional: without one the control still works, it just shows no change.
    if (controlImage) controlImage->color = color;
}

void ControlButton::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (controlImage) controlImage->sprite = sprite;
}

}  // namespace game
