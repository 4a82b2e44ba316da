/*
 * Turns pointer events into calls on the ride flow, chosen by the control's kind. Down and up both
 * go through Hold, which looks up a pair of handlers and a held look in one table; a click takes
 * its own path, which only the gear and light kinds use. The kinds therefore differ by data in
 * ActionsFor rather than by subclass.
 */
#include "game/ride/input/ControlButton.h"

#include "engine/core/Object.h"
#include "engine/ui/KeyShortcut.h"
#include "game/resources/RideKeyBindings.h"
#include "game/ride/flow/GameUI.h"

namespace game {

using K = ControlButtonKind;

void ControlButton::Awake() { AddKeyShortcuts(); }

void ControlButton::AddKeyShortcuts() {
    for (const RideKeyBinding& binding : RideKeyBindings::Rows()) {
        // A control may match several rows and then gets one shortcut for each distinct key.
        if (binding.control != controlType) continue;
        bool present = false;
        // Looks for a shortcut with this key first, so an object that already carries one does not
        // get a duplicate.
        for (const auto& c : gameObject()->components()) {
            const auto* shortcut = dynamic_cast<const engine::KeyShortcut*>(c.get());
            if (shortcut && shortcut->key == binding.key) present = true;
        }
        if (!present) gameObject()->AddComponent<engine::KeyShortcut>()->key = binding.key;
    }
}

// Enabling counts as a release, so a control that was disabled while held comes back with its
// handler released and its normal look.
void ControlButton::OnEnable() { Release(); }

void ControlButton::OnPointerDown(engine::PointerEventData&) { Press(); }
void ControlButton::OnPointerUp(engine::PointerEventData&) { Release(); }
void ControlButton::OnPointerClick(engine::PointerEventData&) { Click(); }

namespace {

// What each kind does through the ride flow's handlers, and how it shows being held: by colour
// (arrows and pedals), by sprite (the horn), or not at all. Gear and light controls act on the click.
struct KindActions {
    // Null for the kinds that do nothing while held.
    void (GameUI::*press)();
    void (GameUI::*release)();
    enum class Look { None, Color, Sprite } look;
};

KindActions ActionsFor(K kind) {
    using L = KindActions::Look;
    switch (kind) {
        case K::Horn: return {&GameUI::OnHornDown, &GameUI::OnHornUp, L::Sprite};
        case K::LookLeft: return {&GameUI::OnLookLeftDown, &GameUI::OnLookLeftUp, L::None};
        case K::LookRight: return {&GameUI::OnLookRightDown, &GameUI::OnLookRightUp, L::None};
        case K::WheelsUp: return {&GameUI::OnWheelieDown, &GameUI::OnWheelieUp, L::None};
        case K::LeftArrow: return {&GameUI::OnLeftArrowDown, &GameUI::OnLeftArrowUp, L::Color};
        case K::RightArrow: return {&GameUI::OnRightArrowDown, &GameUI::OnRightArrowUp, L::Color};
        case K::Throttle: return {&GameUI::OnThrottleDown, &GameUI::OnThrottleUp, L::Color};
        case K::Brake: return {&GameUI::OnBrakeDown, &GameUI::OnBrakeUp, L::Color};
        case K::GearUp:
        case K::GearDown:
        // Gear and light fall through to the empty entry, so pressing, releasing or enabling them
        // changes nothing.
        case K::Light: break;
    }
    return {nullptr, nullptr, L::None};
}

}  // namespace

void ControlButton::Press() { Hold(true); }
void ControlButton::Release() { Hold(false); }

void ControlButton::Hold(bool held) {
    const KindActions actions = ActionsFor(controlType);
    // A null handler is skipped before GameUI is asked for, so enabling a gear or light control
    // does not need the ride flow.
    if (auto handler = held ? actions.press : actions.release) (GameUI::GetInstance()->*handler)();
    if (actions.look == KindActions::Look::Color) ShowColor(held ? pressedColor : normalColor);
    if (actions.look == KindActions::Look::Sprite) ShowSprite(held ? enableSprite : disableSprite);
}

void ControlButton::Click() {
    GameUI* ui = GameUI::GetInstance();
    switch (controlType) {
        case K::GearUp: ui->OnGearUpClicked(); break;
        case K::GearDown: ui->OnGearDownClicked(); break;
        // The sprite follows the state that ToggleLight returns, not a flag kept here, so the
        // button holds no light state of its own.
        case K::Light: ShowSprite(ui->ToggleLight() ? enableSprite : disableSprite); break;
        default: break;
    }
}

void ControlButton::ShowColor(const engine::Color& color) {
    if (controlImage) controlImage->color = color;
}

void ControlButton::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (controlImage) controlImage->sprite = sprite;
}

}  // namespace game
