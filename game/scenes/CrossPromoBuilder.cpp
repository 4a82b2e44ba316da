/*
 * Registers the promotion popup as a template and places the manager that refers to it by name.
 * BuildPopup puts canvas, animator and CrossPromoPrefab on the root, then adds the dimming and the
 * panel with the picture, whose buttons call back into that CrossPromoPrefab. The animator
 * controller finds the dimming and the panel by object name, so the clips and the built objects
 * have to use the same constants. Build registers the templates before it activates the manager.
 */
#include "game/scenes/CrossPromoBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/scenes/UiParts.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/promotion/CrossPromoPrefab.h"

namespace game::CrossPromoBuilder {

namespace {

namespace L = PromoLayout;
namespace T = PromoTexts;
using engine::AnimationClip;
using engine::Vector2;
using engine::Vector3;

// Depth stays at 1, so a scale of 0 flattens just the width and height.
Vector3 Scale(float s) { return {s, s, 1.0f}; }

// The panel grows from its start scale past full size and settles at 1. The dimming has a single
// key that holds it at full size from the first moment, with no growing of its own.
std::shared_ptr<AnimationClip> OpenClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = T::kOpenState;
    clip->length = L::kStateSeconds;
    clip->loop = false;
    clip->curves.push_back({T::kPopupPanel, {}, {},
                            {{0.0f, Scale(L::kOpenStartScale)},
                             {L::kOpenOvershootAt, Scale(L::kOpenOvershootScale)},
                             {L::kOpenSettledAt, Scale(1.0f)}}});
    clip->curves.push_back({T::kPopupDim, {}, {}, {{0.0f, Scale(1.0f)}}});
    return clip;
}

// The key times have to rise and stay within the state's length, or the popup would be cut off
// before the dimming has gone.
std::shared_ptr<AnimationClip> CloseClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = T::kCloseState;
    clip->length = L::kStateSeconds;
    clip->loop = false;
    clip->curves.push_back({T::kPopupPanel, {}, {}, {{0.0f, Scale(1.0f)}, {L::kCloseShrunkAt, Scale(0.0f)}}});
    // The dimming stays until the picture has gone, then goes at once.
    clip->curves.push_back({T::kPopupDim, {}, {}, {{L::kCloseShrunkAt, Scale(1.0f)}, {L::kCloseDimGoneAt, Scale(0.0f)}}});
    return clip;
}

// Built once and shared by every popup. No transition leads into the open state, so it serves as
// the starting one; the trigger leads to the close state, which has no way out.
std::shared_ptr<const engine::AnimatorController> PopupController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({T::kCloseTrigger, engine::AnimatorParameterType::Trigger});
        made->states.push_back({T::kOpenState, OpenClip(), L::kStateSeconds, 1.0f, {}});
        made->states.push_back({T::kCloseState, CloseClip(), L::kStateSeconds, 1.0f, {}});
        engine::AnimatorTransition toClose;
        toClose.to = T::kCloseState;
        toClose.conditions.push_back({engine::AnimatorCondition::Mode::If, T::kCloseTrigger});
        made->anyStateTransitions.push_back(toClose);
        return made;
    }();
    return controller;
}

void BuildCloseButton(engine::RectTransform& picture, CrossPromoPrefab* popup) {
    // Anchored to the picture's top right corner with a centred pivot, so with a zero offset half
    // of the button would stand outside the picture.
    engine::RectTransform* rect = UiParts::Place(picture, T::kPopupCloseButton,
                                                 {{1, 1}, {0.5f, 0.5f}, L::kCloseButtonOffset, L::kCloseButtonSize});
    engine::Image* body = UiParts::AddImage(rect, L::kCloseButton, engine::SpriteId::Circle);
    body->raycastTarget = true;
    rect->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([popup] { popup->ClosePopup(); });
    UiParts::AddImage(UiParts::Centre(*rect, "Icon", L::kCloseButtonSize * 0.46f), L::kCloseIcon,
                      engine::SpriteId::IconClose);
}

// The fitter sizes the picture itself, and frame, badge and close button are its children, so they
// follow the fitted edges whatever shape the picture has.
void BuildPicture(engine::RectTransform& panel, CrossPromoPrefab* popup) {
    engine::RectTransform* picture = UiParts::Fill(panel, T::kPopupImage);
    engine::Image* image = UiParts::AddImage(picture, engine::Color::White());
    // The button on this object gets its touches through the image, so the image must accept
    // raycasts.
    image->raycastTarget = true;
    auto* fitter = picture->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::FitInParent;
    picture->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([popup] { popup->OpenURL(); });
    popup->promoImage = image;

    engine::RectTransform* frame = UiParts::Fill(*picture, "Frame");
    // Negative minimum and positive maximum push the frame outwards: a width of 4 makes it 8 wider
    // and 8 higher than the picture.
    frame->SetOffsetMin({-L::kFrameWidth, -L::kFrameWidth});
    frame->SetOffsetMax({L::kFrameWidth, L::kFrameWidth});
    UiParts::AddPanel(frame, L::kFrame, engine::SpriteId::PanelOutline);

    engine::RectTransform* badge =
        UiParts::Place(*picture, T::kPopupBadge, {{0, 1}, {0, 1}, {L::kBadgeOffset.x, -L::kBadgeOffset.y}, L::kBadgeSize});
    UiParts::AddPanel(badge, L::kBadge, engine::SpriteId::Pill);
    UiParts::AddText(UiParts::Fill(*badge, "Label"), T::kPopupBadgeText, L::kBadgeFontSize,
                     engine::TextAnchor::MiddleCenter, L::kBadgeText, true);

    // Added last so that it lies above the picture: a touch there closes the popup instead of
    // opening the link.
    BuildCloseButton(*picture, popup);
}

void BuildPopup(engine::Object& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = L::kLandscapeResolution;
    scaler->matchWidthOrHeight = L::kMatchWidthOrHeight;
    root.AddComponent<engine::GraphicRaycaster>();
    auto* animator = root.AddComponent<engine::Animator>();
    // Real time keeps the popup opening and closing while the game's time scale is 0.
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    animator->SetController(PopupController());
    auto* popup = root.AddComponent<CrossPromoPrefab>();
    // This is the name of a template, not an object, so RegisterTemplates has to have run before
    // the popup makes use of it.
    popup->eventSystem = T::kPopupEventSystemTemplate;
    popup->animator = animator;
    popup->canvas = canvas;
    popup->scaler = scaler;

    // The dimming catches every touch meant for what lies beneath.
    UiParts::AddImage(UiParts::Fill(*rect, T::kPopupDim), L::kDim)->raycastTarget = true;
    // Created after the dimming, so it is drawn above it and gets touches first. The anchors then
    // narrow it from the full screen to its share.
    engine::RectTransform* panel = UiParts::Fill(*rect, T::kPopupPanel);
    panel->SetAnchorMin(L::kPanelAnchorMin);
    panel->SetAnchorMax(L::kPanelAnchorMax);
    BuildPicture(*panel, popup);
}

}  // namespace

void RegisterTemplates() {
    engine::Templates::Register(T::kPopupTemplate, BuildPopup);
    engine::Templates::Register(T::kPopupEventSystemTemplate,
                                [](engine::Object& root) { root.AddComponent<engine::EventSystem>(); });
}

CrossPromoManager* Build() {
    RegisterTemplates();
    engine::Object* object = engine::Object::Create(T::kManagerObject);
    // Awake starts the download at once: the template must be set before.
    object->SetActive(false);
    auto* manager = object->AddComponent<CrossPromoManager>();
    manager->crossPromoPopup = T::kPopupTemplate;
    // Runs the manager's Awake; any further field it reads there has to be set above this line.
    object->SetActive(true);
    return manager;
}

}  // namespace game::CrossPromoBuilder
