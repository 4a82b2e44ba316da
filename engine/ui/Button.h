#pragma once
// A control that calls its click listeners when a pointer (or its key shortcut) presses and
// releases it while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UIEvent<> onClick;

    std::uint32_t HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::Click;
    }
    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code, as a pointer would (nothing when it is not interactable).
    void Press();
};

}  // namespace engine
