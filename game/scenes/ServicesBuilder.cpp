/*
 * Sets up the advertising services as objects that outlive a scene change, and registers the
 * loading overlay as a template. Build registers the template first and then gives the manager
 * only its name, so no overlay exists until one is made from that name. BuildOverlay then
 * assembles the canvas on the new object and hands the changing parts to an AdTimer on the same
 * object.
 */
#include "game/scenes/ServicesBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/AdOverlayLayout.h"
#include "game/resources/AdTexts.h"
#include "game/resources/HudLayout.h"
#include "game/resources/ServicesSceneTexts.h"
#include "game/resources/StartupTexts.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdConsentController.h"
#include "game/services/AdNetworkManager.h"
#include "game/services/AdTimer.h"
#include "game/services/promotion/FileLoader.h"
#include "game/state/DontDestroyOnLoad.h"

namespace game::ServicesBuilder {

namespace {

namespace L = AdOverlayLayout;
namespace Names = ServicesSceneTexts;
using engine::Image;

// Each service gets an object of its own, marked to persist before the service component is added.
// The returned pointer is to a component of that object, so the caller does not delete it.
template <class T>
T* Persistent(const char* name) {
    engine::Object* object = engine::Object::Create(name);
    object->AddComponent<DontDestroyOnLoad>();
    return object->AddComponent<T>();
}

// The overlay: a canvas over the whole game that takes every pointer, so nothing under it is
// pressed while an advertisement loads.
void BuildOverlay(engine::Object& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = L::kSortingOrder;
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    // Scaling uses the HUD's reference resolution and match value, so the overlay's layout numbers
    // are in the same units as the HUD's.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = HudLayout::kReferenceResolution;
    scaler->matchWidthOrHeight = HudLayout::kMatchWidthOrHeight;
    root.AddComponent<engine::GraphicRaycaster>();

    Image* backdrop = UiParts::AddImage(UiParts::Fill(*rect, Names::kBackdrop), L::kBackdrop);
    // The backdrop fills the whole root, so with the raycaster above it there is no spot where a
    // pointer misses the overlay.
    backdrop->raycastTarget = true;

    UiParts::AddPanel(UiParts::Place(*rect, Names::kCardOutline, L::kCardOutlineAt), L::kCardEdge);
    engine::RectTransform* card = UiParts::Place(*rect, Names::kCard, L::kCardAt);
    UiParts::AddPanel(card, L::kCard);
    UiParts::AddImage(UiParts::Place(*card, Names::kRingTrack, L::kRingTrackAt), L::kRingTrack, engine::SpriteId::Ring);
    engine::RectTransform* spinner = UiParts::Place(*card, Names::kLoading, L::kSpinner);
    Image* arc = UiParts::AddFill(spinner, L::kRing, Image::FillMethod::Radial360, Image::FillOrigin::Top,
                                  engine::SpriteId::RingThick);
    // A fixed part of the ring, measured from the top, makes the spinner an arc; the full ring
    // behind it is the separate track image.
    arc->fillAmount = L::kSpinnerArc;
    UiParts::Label(*card, Names::kTitle, L::kTitleAt, AdTexts::kOverlayTitle, L::kTitleSize,
                   engine::TextAnchor::MiddleCenter, L::kTitle, true);
    UiParts::Label(*card, Names::kHint, L::kHintAt, AdTexts::kOverlayHint, L::kHintSize,
                   engine::TextAnchor::MiddleCenter, L::kHint);
    engine::RectTransform* track = UiParts::Place(*card, Names::kBarTrack, L::kBarTrackAt);
    UiParts::AddImage(track, L::kBarTrack);
    // The bar fills its track and grows from the left as its fill amount rises. It is passed to
    // the timer below, and no starting amount is set here.
    Image* bar = UiParts::AddFill(UiParts::Fill(*track, Names::kLoadingBar), L::kBar, Image::FillMethod::Horizontal,
                                  Image::FillOrigin::Left);

    // Placed on the root, not on the card, so it can be shown or hidden without touching the card.
    engine::RectTransform* window = UiParts::Place(*rect, Names::kDebugWindow, L::kDebugWindow);
    UiParts::AddPanel(window, L::kDebugPanel, engine::SpriteId::RoundedPanelSmall);
    engine::Text* timer = UiParts::Label(*window, Names::kTimerText, L::kTimerTextAt, "", L::kDebugSize,
                                         engine::TextAnchor::MiddleLeft, L::kDebugText);
    engine::Text* line = UiParts::Label(*window, Names::kDebugText, L::kDebugTextAt, "", L::kDebugSize,
                                        engine::TextAnchor::MiddleLeft, L::kDebugText);
    // The debug window and the spinner start hidden. The timer receives both objects below, so it
    // can reach them while they are inactive.
    window->gameObject()->SetActive(false);
    spinner->gameObject()->SetActive(false);

    // Added last because its fields point at parts that have to exist first. A part added to the
    // overlay that should change while loading needs its pointer set here as well.
    auto* timerComponent = root.AddComponent<AdTimer>();
    timerComponent->loading = spinner->gameObject();
    timerComponent->loadingBar = bar;
    timerComponent->timerText = timer;
    timerComponent->debugText = line;
    timerComponent->debugWindow = window->gameObject();
    timerComponent->debug = false;
}

}  // namespace

// Stores the function under the name without running it.
void RegisterOverlayTemplate() { engine::Templates::Register(Names::kAdLoadingPanel, BuildOverlay); }

AdAndAnalyticsManager* Build() {
    RegisterOverlayTemplate();
    auto* manager = Persistent<AdAndAnalyticsManager>(StartupTexts::kServicesObject);
    // Must be the very name used for registration, as it is the manager's only link to the
    // overlay.
    manager->adLoadingPanel = Names::kAdLoadingPanel;
    // The loader sits on the manager's own object and so persists along with it.
    manager->crossPromoDataLoader = manager->gameObject()->AddComponent<FileLoader>();
    // These two are not linked to the manager here, and their pointers are dropped; the objects
    // stay in the scene on their own.
    Persistent<AdNetworkManager>(StartupTexts::kAdNetworkObject);
    Persistent<AdConsentController>(StartupTexts::kAdConsentObject);
    return manager;
}

}  // namespace game::ServicesBuilder
