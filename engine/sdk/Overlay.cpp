#include "engine/sdk/Overlay.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {

namespace {
// Root tests this reference on each call and builds a new canvas whenever it is empty.
Ref<Canvas>& OverlayCanvas() {
    static Ref<Canvas> canvas;
    return canvas;
}
}  // namespace

Transform& Overlay::Root() {
    Ref<Canvas>& canvas = OverlayCanvas();
    if (!canvas) {
        RectTransform* rect = RectTransform::Create("ServiceOverlay");
        Object* o = rect->gameObject();
        // Without this, a scene change would take the canvas and any open dialog with it.
        Object::DontDestroyOnLoad(o);
        Canvas* c = o->AddComponent<Canvas>();
        c->sortingOrder = OverlayLayout::kSortingOrder;
        auto* scaler = o->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = OverlayLayout::kReferenceResolution;
        scaler->matchWidthOrHeight = OverlayLayout::kMatchWidthOrHeight;
        // Buttons and backdrops need this to receive pointers on the canvas.
        o->AddComponent<GraphicRaycaster>();
        canvas = c;
    }
    return canvas->transform();
}

// Both anchors are the same point, so the rectangle does not stretch with its parent and the size
// delta is its real size, which AddButton relies on. `position` runs from the anchor to the pivot.
RectTransform* Overlay::Rect(Transform& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Overlay::Fill(Transform& parent, const char* name) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->StretchToParent();
    return rect;
}

Image* Overlay::AddImage(RectTransform* rect, Color colour, SpriteId sprite, bool catchesPointers) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = catchesPointers;
    // Count stands for no sprite and must not reach Sprites::Get.
    if (sprite != SpriteId::Count) {
        image->sprite = Sprites::Get(sprite);
        // These shapes have rounded corners; slicing stretches the middle and keeps the corners in
        // proportion at any size.
        if (sprite == SpriteId::RoundedPanel || sprite == SpriteId::RoundedPanelSmall || sprite == SpriteId::Pill)
            image->type = Image::Type::Sliced;
    }
    return image;
}

Text* Overlay::AddText(RectTransform* rect, const std::string& text, int size, Color colour, TextAnchor alignment,
                       bool bold, bool wrap) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
    label->bold = bold;
    // Labels never take pointers, so a press on a button's text reaches the button's image.
    label->raycastTarget = false;
    label->horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    // Text taller than its rectangle is still drawn, running on past the edge rather than being
    // cut.
    label->verticalOverflow = VerticalWrapMode::Overflow;
    return label;
}

Button* Overlay::AddButton(RectTransform* rect, Color colour, const std::string& label, Color labelColour,
                           std::function<void()> onClick) {
    AddImage(rect, colour, SpriteId::Pill, true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    const Vector2 size = rect->sizeDelta();
    // The font size follows the button's height, rounded down: 56 gives 21 and 60 gives 22. `rect`
    // must therefore already have its size, as one made by Rect does.
    AddText(Fill(*rect, "Label"), label, static_cast<int>(size.y * 0.38f), labelColour, TextAnchor::MiddleCenter, true);
    return button;
}

Image* Overlay::AddBackdrop(RectTransform* rect, Color colour) { return AddImage(rect, colour, SpriteId::Count, true); }

RectTransform* Overlay::OpenDialog(const char* name, Vector2 size, const std::string& title, const std::string& body,
                                   float bodyHeight) {
    namespace L = OverlayLayout;
    // This full-screen rectangle is the parent of the returned card, and PermissionDialog reaches
    // it through the card to attach its component.
    RectTransform* screen = Fill(Root(), name);
    AddBackdrop(screen, L::kBackdrop);
    RectTransform* card = Rect(*screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    AddImage(card, L::kCard, SpriteId::RoundedPanel, true);
    const float pad = L::kDialogPadding;
    // With a padding of 36, a card 560 wide leaves 488 for text. The title spans 36 to 80 below
    // the card's top and the body starts at 98, a gap of 18. The 62 in the body's position covers
    // the title's 44 plus that gap, so the two change together.
    const float inner = size.x - 2 * pad;
    AddText(Rect(*card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -pad}, {inner, 44}), title, L::kDialogTitleSize, L::kTextDark,
            TextAnchor::UpperLeft, true);
    AddText(Rect(*card, "Body", {0.5f, 1}, {0.5f, 1}, {0, -pad - 62}, {inner, bodyHeight}), body, L::kDialogBodySize,
            L::kTextDark, TextAnchor::UpperLeft, false, true);
    return card;
}

}  // namespace engine::sdk
