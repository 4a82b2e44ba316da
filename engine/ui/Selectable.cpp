/*
 * Keeps the ids of the pointers over and pressing a control, derives one state from them and fades
 * the target graphic's tint to that state's colour. Pointer events only edit the two id sets;
 * UpdateAll rereads the state of each registered control, so a change to `interactable` or to a
 * canvas group shows without any notification. OnEnable sets the tint at once, and OnDisable
 * forgets the pointers.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EnabledList.h"

namespace engine {

using Registry = EnabledList<Selectable>;

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Registry::Add(this);
    Fade(0.0f, true);
}

void Selectable::OnDisable() {
    Registry::Remove(this);
    // Pointers left in the sets would make the control count as pressed or hovered when it is
    // enabled again.
    pressedBy_.value.clear();
    hoveredBy_.value.clear();
    if (Graphic* g = targetGraphic.Get(); g != nullptr && transition == Transition::ColorTint) g->tint = Color::White();
    hasTint_ = false;
}

bool Selectable::IsInteractable() const { return interactable && groups_.value.Combined(gameObject()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the precedence: a control that stops being interactable in mid-press shows as
    // disabled at once.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (isHovered()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData& e) { hoveredBy_.value.insert(e.pointerId); }
void Selectable::OnPointerExit(PointerEventData& e) { hoveredBy_.value.erase(e.pointerId); }
void Selectable::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) pressedBy_.value.insert(e.pointerId);
}
// Taken even when not interactable, so a press begun earlier does not stay behind.
void Selectable::OnPointerUp(PointerEventData& e) { pressedBy_.value.erase(e.pointerId); }

Color Selectable::TargetTint() const {
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::Fade(float dt, bool instant) {
    Graphic* g = targetGraphic.Get();
    if (g == nullptr || transition != Transition::ColorTint) return;
    const Color target = TargetTint();
    if (!hasTint_ || instant) {
        fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = colors.fadeDuration;
        hasTint_ = true;
    } else if (target != fadeTo_) {
        // Starting from the tint now shown keeps a change in mid-fade from jumping.
        fadeFrom_ = g->tint;
        fadeTo_ = target;
        fadeElapsed_ = 0.0f;
    }
    fadeElapsed_ += dt;
    const float t = colors.fadeDuration > 0.0f ? fadeElapsed_ / colors.fadeDuration : 1.0f;
    g->tint = Color::Lerp(fadeFrom_, fadeTo_, t);
}

void Selectable::UpdateAll(float dt) {
    // Walked over a copy, kept from frame to frame so that it costs no allocation.
    static std::vector<Selectable*> all;
    all.assign(Registry::Items().begin(), Registry::Items().end());
    for (Selectable* s : all) s->Fade(dt, false);
}

void Selectable::ResetAll() { Registry::Clear(); }

}  // namespace engine
