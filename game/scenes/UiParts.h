#pragma once
// Small steps for building screens in code: rectangles placed by a layout entry, images,
// labels, canvas groups and buttons. Used by the scene builders of the ride's display and
// panels.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/TextLayout.h"
#include "game/resources/HudLayout.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game::UiParts {

// A root canvas that scales the 1280 x 720 layout to the window.
engine::Canvas* MakeCanvas(const char* name, int sortingOrder);
engine::RectTransform* Place(engine::Transform& parent, const char* name, const HudLayout::Placement& at);
// A rectangle covering its parent.
engine::RectTransform* Fill(engine::Transform& parent, const char* name);
// A rectangle of this size at the parent's centre.
engine::RectTransform* Centre(engine::Transform& parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position = {});

engine::Image* AddImage(engine::RectTransform* rect, engine::Color colour,
                        engine::SpriteId sprite = engine::SpriteId::Count);
// A nine-sliced panel.
engine::Image* AddPanel(engine::RectTransform* rect, engine::Color colour,
                        engine::SpriteId sprite = engine::SpriteId::RoundedPanel);
// A filled image (bar or gauge) at fill 0.
engine::Image* AddFill(engine::RectTransform* rect, engine::Color colour, engine::Image::FillMethod method,
                       engine::Image::FillOrigin origin, engine::SpriteId sprite = engine::SpriteId::Count);
engine::Text* AddText(engine::RectTransform* rect, const std::string& text, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      engine::Color colour = HudLayout::kTextLight, bool bold = false);
// A label in its own rectangle.
engine::Text* Label(engine::Transform& parent, const char* name, const HudLayout::Placement& at,
                    const std::string& text, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    engine::Color colour = HudLayout::kTextLight, bool bold = false);
engine::CanvasGroup* AddGroup(engine::RectTransform* rect);
// A pill button with a label (and an icon when given) that calls `onClick`.
engine::Button* AddButton(engine::RectTransform* rect, engine::Color colour, const std::string& label,
                          std::function<void()> onClick, engine::SpriteId icon = engine::SpriteId::Count);
// A round button showing an icon.
engine::Button* AddIconButton(engine::RectTransform* rect, engine::SpriteId icon, std::function<void()> onClick);

}  // namespace game::UiParts
