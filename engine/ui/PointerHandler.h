#pragma once
// Components that react to pointers derive from Component and from this interface, say which
// events they take, and override those. The event system sends an event to the components of
// the first object, from the one hit up through its parents, that takes that kind of event.
#include <cstdint>

#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerEvent : std::uint32_t {
    Enter = 1u << 0,
    Exit = 1u << 1,
    Down = 1u << 2,
    Up = 1u << 3,
    Click = 1u << 4,
    BeginDrag = 1u << 5,
    Drag = 1u << 6,
    EndDrag = 1u << 7,
    // The mouse wheel turned over it (scrollDelta).
    Scroll = 1u << 8,
};
constexpr std::uint32_t operator|(PointerEvent a, PointerEvent b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, PointerEvent b) { return a | static_cast<std::uint32_t>(b); }

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The PointerEvent bits this handler takes.
    virtual std::uint32_t HandledPointerEvents() const = 0;
    bool Handles(PointerEvent e) const { return (HandledPointerEvents() & static_cast<std::uint32_t>(e)) != 0; }

    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace engine
