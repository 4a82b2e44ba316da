#pragma once
// The pieces the menu's screens are built from: elements that animate (a rectangle with its
// canvas group), shaded screens, pill and round buttons with a press effect, the back button,
// the header, the cash and gold pills and the selection cards. Places, colours and sizes come
// from the menu's layout tables.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprites.h"
#include "game/resources/MenuLayout.h"
#include "game/resources/SelectionLayout.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game::MenuWidgets {

using Placement = MenuLayout::Placement;

// An element that an entrance moves: its rectangle and its canvas group.
struct Element {
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* rect = nullptr;
};
Element AddElement(engine::Transform& parent, const char* name, const Placement& at);
// Hands an element to an animation component's pair of fields.
void Into(const Element& element, engine::Ref<engine::CanvasGroup>& group, engine::Ref<engine::RectTransform>& rect);

// A screen: a rectangle over its whole parent, hidden unless `shown`.
engine::RectTransform* Screen(engine::Transform& parent, const char* name, bool shown);
// A full-screen shade that also catches every touch aimed at what lies beneath: a colour from
// `top` at the top to `bottom` at the bottom.
engine::Image* Shade(engine::RectTransform& screen, engine::Color top, engine::Color bottom);
// A rounded panel of this size in the middle of its parent.
engine::RectTransform* Panel(engine::Transform& parent, const char* name, engine::Vector2 size,
                             engine::Vector2 position = {});

// A pill button with its label (and its icon at the left when given); every button of the menu
// shrinks and grows back when pressed.
engine::Button* Pill(engine::RectTransform* rect, engine::Color body, const std::string& label, engine::Color labelColour,
                     std::function<void()> onClick, engine::SpriteId icon = engine::SpriteId::Count,
                     int fontSize = MenuLayout::kButtonFontSize);
// A round button with an icon.
engine::Button* Round(engine::RectTransform* rect, engine::Color body, engine::SpriteId icon, engine::Color iconColour,
                      std::function<void()> onClick);
// The press effect on a button.
void AddPressEffect(engine::Button& button);
// The camera handlers that MenuSceneTexts::kCameraBindings binds to the button of this name.
void BindCameraHandlers(engine::Button& button, const char* name);

// The screen's back button (top-left) and header (top, with its accent line).
Element BackButton(engine::Transform& parent, const char* name, std::function<void()> onClick);
Element Header(engine::Transform& parent, const char* text);

// A pill with a coin or star in a circle and a number: returns the number's label.
engine::Text* CurrencyPill(engine::Transform& parent, const char* name, const Placement& at, engine::SpriteId icon,
                           engine::Color iconColour, const std::string& value);
// The top bar with the cash and gold pills; the cash label goes into `cashLabels`.
Element TopBar(engine::Transform& parent, std::vector<engine::Ref<engine::Text>>& cashLabels);

// A selection card: its band in its look's colours with the picture, its title and its line; the
// card's button calls `onClick`. The lock strip, the new badge, the glare and the particles are
// there, hidden, for the card's own component.
struct Card {
    Element element;
    engine::Button* button = nullptr;
};
Card SelectionCard(engine::Transform& parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                   const SelectionLayout::CardLook& look, const char* title, const char* line, std::function<void()> onClick);

// A label of the menu's kind (bold unless told otherwise).
engine::Text* Label(engine::Transform& parent, const char* name, const Placement& at, const std::string& text,
                    int fontSize, engine::Color colour, bool bold = true);

}  // namespace game::MenuWidgets
