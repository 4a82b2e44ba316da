#pragma once
// The base of controls (buttons now; sliders and toggles build on it): whether it can be used,
// and its state (normal, highlighted under a pointer, pressed, disabled) shown by tinting its
// target graphic with the colour of that state, faded over `fadeDuration` of real time.
// A control is interactable when its own flag and every canvas group above it allow it.
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RuntimeOnly.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return !pressedBy_.value.empty(); }
    bool isHovered() const { return !hoveredBy_.value.empty(); }
    SelectionState currentSelectionState() const;

    std::uint32_t HandledPointerEvents() const override {
        return PointerEvent::Enter | PointerEvent::Exit | PointerEvent::Down | PointerEvent::Up;
    }
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Fades every enabled control's tint towards its state's colour (the UI module, once a frame).
    static void UpdateAll(float unscaledDeltaTime);
    static void ResetAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color TargetTint() const;
    void Fade(float dt, bool instant);
    // Pointers pressing and hovering it now.
    RuntimeOnly<std::set<int>> pressedBy_, hoveredBy_;
    // The canvas groups above it, asked about every frame.
    mutable RuntimeOnly<CanvasGroup::Chain> groups_;
    Color fadeFrom_ = Color::White(), fadeTo_ = Color::White();
    float fadeElapsed_ = 0.0f;
    bool hasTint_ = false;
};

}  // namespace engine
