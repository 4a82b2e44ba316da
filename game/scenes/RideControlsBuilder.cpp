/*
 * Creates the touch controls under one area: three layouts with four variants each, then the
 * shared buttons and the gear group. Layout calls Variant, which fills a hidden group through
 * Button and Wheel, so switching variants later is a matter of activating one group. The shared
 * buttons sit directly in the area, outside the groups, and therefore do not depend on the variant
 * chosen. Components that need their fields when they wake are added while their object is
 * inactive, and its earlier state is then restored.
 */
#include "game/scenes/RideControlsBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/RideControlsLayout.h"
#include "game/ride/input/ControlButton.h"
#include "game/ride/input/ControlButtonAnimation.h"
#include "game/ride/input/SteeringWheel.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {

namespace L = RideControlsLayout;
using engine::RectTransform;
using engine::SpriteId;
using engine::Vector2;
using K = ControlButtonKind;

// A rectangle centred at a reference position, anchored to the nearer bottom corner so that the
// controls keep to the screen's edges at any width.
RectTransform* PlaceAt(RectTransform& parent, const char* name, Vector2 position, Vector2 size) {
    // Positions in the right half are rewritten as distances from the right corner. With a
    // reference width of 1920, x = 1700 becomes -220, so the control stays 220 units from the
    // right edge on a wider screen.
    const bool right = position.x > L::kReferenceWidth * 0.5f;
    if (right) position.x -= L::kReferenceWidth;
    return UiParts::Place(parent, name, {{right ? 1.0f : 0.0f, 0.0f}, {0.5f, 0.5f}, position, size});
}

RectTransform* Group(RectTransform& parent, const char* name) {
    RectTransform* rect = UiParts::Fill(parent, name);
    // Being off also keeps whatever is added to the group asleep until the group is shown.
    rect->gameObject()->SetActive(false);
    return rect;
}

ControlButton* Button(RectTransform& parent, const L::ControlRow& row, bool mirrored) {
    RectTransform* rect = PlaceAt(parent, row.name, mirrored ? row.mirroredPosition : row.position, row.size);
    // The horn and the light are drawn as a ring, and further down they get a second sprite for
    // their switched-on state; the others are plain discs.
    const bool switched = row.kind == K::Horn || row.kind == K::Light;
    engine::Image* body = UiParts::AddImage(rect, L::kNormalColor, switched ? SpriteId::Ring : SpriteId::Circle);
    body->raycastTarget = true;
    // The first character is read without a null check, so a row without a label needs an empty
    // string and not a null pointer.
    const bool labelled = row.label[0] != '\0';
    // A label takes room at the bottom, so the icon shrinks and moves up. On a button 100 units
    // square the icon is 42 wide and raised by 8, with the label centred 12 above the lower edge;
    // without a label the icon is 55 wide and centred.
    const Vector2 iconSize = row.size * (labelled ? 0.42f : 0.55f);
    UiParts::AddImage(UiParts::Centre(*rect, "Icon", iconSize, {0.0f, labelled ? row.size.y * 0.08f : 0.0f}),
                      L::kIconColor, row.icon);
    if (labelled) {
        UiParts::Label(*rect, "Label", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, row.size.y * 0.12f}, {row.size.x, 20.0f}},
                       row.label, L::kLabelFontSize, engine::TextAnchor::MiddleCenter, L::kIconColor, true);
    }
    // The button wakes (adding its key shortcuts) once its kind is set.
    engine::Object* object = rect->gameObject();
    // This is the button's own flag, whatever its parents' state. Restoring it under a hidden
    // group therefore wakes nothing until that group is shown.
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    auto* control = object->AddComponent<ControlButton>();
    control->controlType = row.kind;
    control->controlImage = body;
    control->normalColor = L::kNormalColor;
    control->pressedColor = L::kPressedColor;
    if (switched) {
        control->enableSprite = engine::Sprites::Get(SpriteId::RingThick);
        // The same sprite the body was created with, so the button starts out looking switched
        // off.
        control->disableSprite = engine::Sprites::Get(SpriteId::Ring);
    }
    object->SetActive(wasActive);
    return control;
}

void Wheel(RectTransform& parent, bool mirrored) {
    RectTransform* rect =
        PlaceAt(parent, L::kSteeringWheelName, mirrored ? L::kWheelMirroredPosition : L::kWheelPosition, L::kWheelSize);
    // The touch area is this outer disc, while the drawn handlebar is a child that can turn
    // without turning the area.
    engine::Image* hit = UiParts::AddImage(rect, L::kNormalColor, SpriteId::Circle);
    hit->raycastTarget = true;
    RectTransform* bar = UiParts::Centre(*rect, L::kSteeringWheelGraphic, L::kWheelSize * 0.9f);
    UiParts::AddImage(bar, L::kIconColor, SpriteId::RingThick);
    UiParts::AddImage(UiParts::Centre(*bar, "Spoke", {L::kWheelSize.x * 0.8f, 16.0f}), L::kIconColor);
    UiParts::AddImage(UiParts::Centre(*bar, "Top", {24.0f, 24.0f}, {0.0f, L::kWheelSize.y * 0.4f}), L::kOnColor,
                      SpriteId::Circle);
    auto* wheel = rect->gameObject()->AddComponent<SteeringWheel>();
    // Set after the component is added, which works because the variant's group is still inactive
    // and the component has not woken.
    wheel->Wheel = bar;
}

// None adds no steering widgets; the tilt layout uses it and has just its pedals.
enum class Steering { Arrows, Wheel, None };

// One variant: its steering and its pedals (the brake always; the throttle unless automatic).
engine::Object* Variant(RectTransform& layout, const char* name, Steering steering, bool throttle, bool mirrored) {
    RectTransform* group = Group(layout, name);
    if (steering == Steering::Arrows) {
        Button(*group, L::kLeftArrow, mirrored);
        Button(*group, L::kRightArrow, mirrored);
    } else if (steering == Steering::Wheel) {
        Wheel(*group, mirrored);
    }
    Button(*group, L::kBrake, mirrored);
    if (throttle) Button(*group, L::kThrottle, mirrored);
    return group->gameObject();
}

RideControlVariants Layout(RectTransform& area, const char* name, Steering steering) {
    RectTransform* layout = UiParts::Fill(area, name);
    RideControlVariants out;
    out.parent = layout->gameObject();
    // The last two arguments are throttle and mirrored. The four calls cover their combinations,
    // and a variant without the throttle pedal is the one for automatic throttle.
    out.normal = Variant(*layout, L::kNormalVariant, steering, true, false);
    out.autoThrottle = Variant(*layout, L::kAutoThrottleVariant, steering, false, false);
    out.invertNormal = Variant(*layout, L::kInvertNormalVariant, steering, true, true);
    out.invertAutoThrottle = Variant(*layout, L::kInvertAutoThrottleVariant, steering, false, true);
    return out;
}

}  // namespace

RideControls RideControlsBuilder::Build(RectTransform& area) {
    RideControls out;
    out.layouts[0] = Layout(area, L::kLayoutNames[0], Steering::Arrows);
    out.layouts[1] = Layout(area, L::kLayoutNames[1], Steering::Wheel);
    out.layouts[2] = Layout(area, L::kLayoutNames[2], Steering::None);

    engine::Object* introObject = area.gameObject();
    const bool wasActive = introObject->activeSelf();
    // The area is off while the fly-in is added and its rectangles are filled in, so that it wakes
    // with them set. The shared buttons made meanwhile wake together with it.
    introObject->SetActive(false);
    auto* intro = introObject->AddComponent<ControlButtonAnimation>();
    for (const L::ControlRow& row : L::kShared) {
        ControlButton* button = Button(area, row, false);
        auto* rect = static_cast<RectTransform*>(&button->transform());
        // Ties the fly-in to a button's kind and not to its place in the table, so rows can be
        // reordered. A kind not listed here is still built but gets no fly-in.
        switch (row.kind) {
            case K::Horn: intro->hornRect = rect; break;
            case K::Light: intro->lightRect = rect; break;
            case K::LookLeft: intro->lookLeftRect = rect; break;
            case K::LookRight: intro->lookRightRect = rect; break;
            case K::WheelsUp: intro->wheelsUpRect = rect; break;
            default: break;
        }
    }
    // The gears start hidden like the variants, but in a group of their own, so they can be shown
    // beside any of them.
    RectTransform* gears = Group(area, L::kManualGearGroup);
    for (const L::ControlRow& row : L::kGears) Button(*gears, row, false);
    out.manualGearButtons = gears->gameObject();
    introObject->SetActive(wasActive);
    out.intro = intro;
    return out;
}

}  // namespace game
