#pragma once
// The canvas the stand-ins draw on in a window (advertisement panels, banners, the consent and
// permission dialogs): above every canvas of the game, kept across scene changes, made when
// first needed. And the few building steps its parts are made of.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Sprites.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace engine::sdk {

class Overlay {
public:
    // The overlay canvas's root, made when missing.
    static Transform& Root();

    // A rectangle under `parent`: anchored at `anchor` with that pivot, at `position`, of `size`.
    static RectTransform* Rect(Transform& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 position,
                               Vector2 size);
    // A rectangle covering its parent.
    static RectTransform* Fill(Transform& parent, const char* name);
    // An image; `sprite` Count: a plain colour. Catches pointers only when `catchesPointers`.
    static Image* AddImage(RectTransform* rect, Color colour, SpriteId sprite = SpriteId::Count,
                           bool catchesPointers = false);
    // A label; wrapped inside its rectangle when `wrap`.
    static Text* AddText(RectTransform* rect, const std::string& text, int size, Color colour,
                         TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false, bool wrap = false);
    // A pill button with a label.
    static Button* AddButton(RectTransform* rect, Color colour, const std::string& label, Color labelColour,
                             std::function<void()> onClick);
    // A full-screen backdrop that takes every pointer, so nothing under it is pressed.
    static Image* AddBackdrop(RectTransform* rect, Color colour);
    // A dialog on the overlay: a dimmed screen with a card of `size` in its middle holding the
    // title and the wrapped body text. Returns the card; its buttons go in the lower part.
    static RectTransform* OpenDialog(const char* name, Vector2 size, const std::string& title, const std::string& body,
                                     float bodyHeight);
};

}  // namespace engine::sdk
