/*
 * Makes the pieces that screens are put together from. One group of functions creates a named
 * rectangle under a parent (Place, Fill, Centre); the other adds a component to a rectangle that
 * already exists and returns it. Images and labels are made deaf to the pointer, and the two
 * button functions turn it back on for their body alone. SpriteId::Count is used throughout as the
 * mark for no sprite.
 */
#include "game/scenes/UiParts.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::UiParts {

using engine::Vector2;

engine::Canvas* MakeCanvas(const char* name, int sortingOrder) {
    engine::RectTransform* rect = engine::RectTransform::Create(name);
    engine::Object* o = rect->gameObject();
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = o->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = HudLayout::kReferenceResolution;
    scaler->matchWidthOrHeight = HudLayout::kMatchWidthOrHeight;
    // Without a raycaster the pointer would not reach the buttons on this canvas.
    o->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* Place(engine::Transform& parent, const char* name, const HudLayout::Placement& at) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    // Both anchors are the same point, so the rectangle doesn't stretch with its parent and the
    // size delta is its real size.
    rect->SetAnchors(at.anchor, at.anchor);
    rect->SetPivot(at.pivot);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.position);
    return rect;
}

engine::RectTransform* Fill(engine::Transform& parent, const char* name) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    rect->StretchToParent();
    return rect;
}

engine::RectTransform* Centre(engine::Transform& parent, const char* name, Vector2 size, Vector2 position) {
    // The placement lists anchor, pivot, position and size in that order; with both points in the
    // middle, position is the offset between the two centres.
    return Place(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
}

engine::Image* AddImage(engine::RectTransform* rect, engine::Color colour, engine::SpriteId sprite) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = colour;
    // Off, so that a picture lying over a button doesn't catch its clicks.
    image->raycastTarget = false;
    if (sprite != engine::SpriteId::Count) image->sprite = engine::Sprites::Get(sprite);
    return image;
}

engine::Image* AddPanel(engine::RectTransform* rect, engine::Color colour, engine::SpriteId sprite) {
    engine::Image* image = AddImage(rect, colour, sprite);
    // Slicing keeps the sprite's corners unstretched whatever the size of the rectangle.
    image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Image* AddFill(engine::RectTransform* rect, engine::Color colour, engine::Image::FillMethod method,
                       engine::Image::FillOrigin origin, engine::SpriteId sprite) {
    engine::Image* image = AddImage(rect, colour, sprite);
    // The fill method, origin and amount take effect only with this type. The bar starts empty,
    // and its owner raises fillAmount.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = method;
    image->fillOrigin = origin;
    image->fillAmount = 0.0f;
    return image;
}

engine::Text* AddText(engine::RectTransform* rect, const std::string& text, int fontSize, engine::TextAnchor alignment,
                      engine::Color colour, bool bold) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = colour;
    label->bold = bold;
    label->raycastTarget = false;
    // Text is neither wrapped nor cut at the rectangle, so a long string runs on past its edges.
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label->verticalOverflow = engine::VerticalWrapMode::Overflow;
    return label;
}

engine::Text* Label(engine::Transform& parent, const char* name, const HudLayout::Placement& at, const std::string& text,
                    int fontSize, engine::TextAnchor alignment, engine::Color colour, bool bold) {
    return AddText(Place(parent, name, at), text, fontSize, alignment, colour, bold);
}

engine::CanvasGroup* AddGroup(engine::RectTransform* rect) { return rect->gameObject()->AddComponent<engine::CanvasGroup>(); }

engine::Button* AddButton(engine::RectTransform* rect, engine::Color colour, const std::string& label,
                          std::function<void()> onClick, engine::SpriteId icon) {
    engine::Image* body = AddPanel(rect, colour, engine::SpriteId::Pill);
    // Has to follow AddPanel, which goes through AddImage and leaves this off; otherwise the
    // button would get no clicks.
    body->raycastTarget = true;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    // The icon, label and font are worked out from the size at this moment, so the rectangle must
    // have its size before the call, and a later resize doesn't carry over to them.
    const Vector2 size = rect->sizeDelta();
    const bool withIcon = icon != engine::SpriteId::Count;
    if (withIcon) {
        // On a 240 x 60 button the icon is 30 x 30 with its centre 36 from the left edge, so it
        // covers 21 to 51.
        AddImage(Place(*rect, "Icon", {{0, 0.5f}, {0.5f, 0.5f}, {size.y * 0.6f, 0}, {size.y * 0.5f, size.y * 0.5f}}),
                 HudLayout::kPanelSolid, icon);
    }
    // The label gives up a square at the left to the icon: on a 240 x 60 button it starts at 60
    // and is 180 wide, or 240 without an icon. The font size is cut to a whole number, here 25.
    const float left = withIcon ? size.y : 0.0f;
    AddText(Place(*rect, "Label", {{0, 0.5f}, {0, 0.5f}, {left, 0}, {size.x - left, size.y}}), label,
            static_cast<int>(size.y * 0.42f), engine::TextAnchor::MiddleCenter, HudLayout::kPanelSolid, true);
    return button;
}

engine::Button* AddIconButton(engine::RectTransform* rect, engine::SpriteId icon, std::function<void()> onClick) {
    engine::Image* body = AddImage(rect, HudLayout::kPanelDark, engine::SpriteId::Circle);
    body->raycastTarget = true;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    const Vector2 size = rect->sizeDelta();
    // The icon takes half of each side, 32 x 32 on a 64 x 64 button. The circle is stretched to
    // the rectangle, so it looks round only when that is square.
    AddImage(Centre(*rect, "Icon", size * 0.5f), HudLayout::kTextLight, icon);
    return button;
}

}  // namespace game::UiParts
