#pragma once
// A surface the UI is drawn on. A root canvas (no canvas above it) covers the screen: its
// RectTransform takes the screen's size divided by the scale factor (from a CanvasScaler on the
// same object, else 1) and its local scale is the scale factor, so one of its units is
// scaleFactor pixels. A canvas inside another draws as part of it, unless `overrideSorting`
// gives it a place of its own among the canvases by `sortingOrder`.
//
// Canvases draw by sorting order (lower first, ties by creation), each in hierarchy order
// (parents before children, siblings in order); the same order, reversed, decides which
// element a pointer hits (see EventSystem). Canvases may be added, enabled, disabled and
// removed at any time; each frame uses the ones enabled then.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RuntimeOnly.h"

namespace engine {

class Camera;
class CanvasScaler;
class Scene;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    int sortingOrder = 0;
    // For a nested canvas: sort by its own sortingOrder instead of drawing inside its parent.
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera a ScreenSpaceCamera canvas is seen through (reported with pointer events);
    // laid out like an overlay.
    Camera* worldCamera = nullptr;

    // The nearest enabled canvas above this one, or null for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The canvas whose place in the sorting this one draws in: itself when root or overriding.
    Canvas* sortingCanvas() const;
    bool sortsItself() const { return isRootCanvas() || overrideSorting; }
    // Pixels per canvas unit (the root canvas's).
    float scaleFactor() const;
    // The camera pointer events over this canvas report: null for an overlay.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // The nearest enabled canvas on the object or above it.
    static Canvas* Of(const Object* object);
    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Canvases that sort themselves, lowest sorting order first (ties by creation).
    static std::vector<Canvas*> SortedForDrawing();
    // Lays every root canvas out for the current screen size now, then applies the layout
    // groups and the aspect-ratio fitters.
    static void ForceUpdateCanvases();
    // The highest sortingOrder among the enabled canvases of `scene` (of every loaded scene
    // when null); 0 when there are none.
    static int HighestSortingOrder(const Scene* scene = nullptr);
    static void ResetAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Lays a root canvas out for the screen, given its rectangle and its scaler (if any).
    void LayoutForScreen(RectTransform* rt, const CanvasScaler* scaler);
    float scaleFactor_ = 1.0f;
    // What the last layout pass that found the rectangle already in place was given.
    struct Settled {
        std::uint64_t worldVersion = 0;  // no transform's: nothing settled yet
        std::uint64_t layoutVersion = 0;
        Vector2 screen;
        float scaleFactor = 0.0f;
        bool operator==(const Settled&) const = default;
    };
    RuntimeOnly<Settled> settled_;
};

}  // namespace engine
