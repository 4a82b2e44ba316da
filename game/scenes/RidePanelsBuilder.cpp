// The ride display's panels, crash overlays and countdown (see RideHudBuilder.h).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/resources/HudTexts.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/scenes/UiParts.h"

namespace game {

using engine::SpriteId;
using engine::TextAnchor;
using engine::Vector2;
namespace L = HudLayout;
using namespace UiParts;

namespace {

// Length of each countdown text's sound (seconds).
constexpr float kCountdownClipSeconds = 0.6f;

// A dimmed full-screen panel with a card and its title; returns the card.
engine::RectTransform* Dialog(engine::RectTransform& root, const char* name, const char* title,
                              engine::Ref<engine::Object>& field) {
    // Callers put their content on the returned card, a child of the panel, so switching the one
    // panel object shows or hides the dim screen, the card, the title and the buttons together.
    engine::RectTransform* panel = Fill(root, name);
    AddImage(panel, L::kDimScreen)->raycastTarget = true;
    engine::RectTransform* card = Centre(*panel, "Card", L::kPanelCard);
    AddPanel(card, L::kPanelSolid);
    Label(*card, "Title", {{0.5f, 1}, {0.5f, 1}, {0, -26}, {520, 60}}, title, L::kTitleFontSize - 8,
          TextAnchor::MiddleCenter, L::kTextLight, true);
    // Hands the manager the whole panel, not the card, through the caller's field. The panel then
    // starts inactive, so nothing of the dialog shows until that object is activated.
    field = panel->gameObject();
    panel->gameObject()->SetActive(false);
    return card;
}

// The n-th button of a dialog's column, from the top.
engine::RectTransform* DialogButton(engine::RectTransform& card, const char* name, int n) {
    // Offsets run down from the card's top edge, so they are negative: button 0 sits at -120,
    // below the title, and button 2 at -120 minus two gaps.
    return Place(card, name,
                 {{0.5f, 1}, {0.5f, 1}, {0, -120.0f - static_cast<float>(n) * L::kPanelButtonGap}, L::kPanelButton});
}

// A full-screen overlay with its canvas group, hidden at alpha 0.
engine::CanvasGroup* Overlay(engine::Transform& parent, const char* name) {
    // Showing an overlay takes two steps, activating its object and raising the alpha, since it
    // starts both inactive and fully transparent. Raycasts stay off so that a visible overlay does
    // not swallow taps meant for the ride's controls.
    engine::RectTransform* rect = Fill(parent, name);
    auto* group = AddGroup(rect);
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    rect->gameObject()->SetActive(false);
    return group;
}

}  // namespace

// The button callbacks run long after this method has returned and refer to the manager itself, so
// it has to live as long as the buttons do.
void RideHudBuilder::BuildPanels(InGameUIManager& hud, engine::RectTransform& root) {
    engine::RectTransform* pause = Dialog(root, "PausePanel", HudTexts::kPausedTitle, hud.pausePanel);
    AddButton(DialogButton(*pause, "Resume", 0), L::kGood, HudTexts::kResumeButton,
              [&hud] { hud.OnResumeButtonClick(); }, SpriteId::IconPlay);
    AddButton(DialogButton(*pause, "Restart", 1), L::kAccent, HudTexts::kRestartButton,
              [&hud] { hud.RestartFromPausePage(); }, SpriteId::IconRestart);
    AddButton(DialogButton(*pause, "Home", 2), L::kTextLight, HudTexts::kHomeButton,
              [&hud] { hud.HomeFromPausePage(); }, SpriteId::IconHome);

    engine::RectTransform* help = Dialog(root, "ControlsHelp", HudTexts::kControlsHelpTitle, hud.controlsPanel);
    engine::Text* text = Label(*help, "Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {480, 160}},
                               HudTexts::kControlsHelpText, L::kLabelFontSize, TextAnchor::MiddleCenter, L::kTextLight);
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // This button calls OnResumeButton, while the pause panel's Resume calls OnResumeButtonClick.
    // They are separate manager methods, so keep them apart when editing.
    engine::Button* gotIt =
        AddButton(Place(*help, L::kControlsHelpCloseName, {{0.5f, 0}, {0.5f, 0}, {0, 40}, L::kPanelButton}), L::kGood,
                  HudTexts::kControlsHelpButton, [&hud] { hud.OnResumeButton(); }, SpriteId::IconCheck);
    // On the desktop, Enter answers the help as a click on its one button does.
    gotIt->gameObject()->AddComponent<engine::KeyShortcut>()->key = engine::KeyCode::Return;

    // Both buttons are placed up from the card's bottom edge, at 32 and 110. That leaves 78 units
    // from one to the next, so a kPanelButton taller than that would make them overlap.
    engine::RectTransform* rate = Dialog(root, "RateUs", HudTexts::kRateUsTitle, hud.rateUsPanel);
    AddImage(Centre(*rate, "Star", {96, 96}, {0, 30}), L::kAccent, SpriteId::IconStar);
    AddButton(Place(*rate, "Rate", {{0.5f, 0}, {0.5f, 0}, {0, 110}, L::kPanelButton}), L::kAccent,
              HudTexts::kRateUsButton, [&hud] { hud.RateUs(); }, SpriteId::IconStar);
    AddButton(Place(*rate, "Later", {{0.5f, 0}, {0.5f, 0}, {0, 32}, L::kPanelButton}), L::kTextLight,
              HudTexts::kLaterButton, [&hud] { hud.CloseRateUs(); }, SpriteId::IconClose);

    // Built without Dialog because it has no dim screen, card or buttons. The glow is added before
    // the star so that the star lies on top of it.
    engine::RectTransform* splash = Fill(root, "Celebration");
    AddImage(Centre(*splash, "Glow", {900, 900}, {0, 70}), engine::Color::Hex(0xffb52e, 0.35f), SpriteId::RadialGlow);
    AddImage(Centre(*splash, "Star", {140, 140}, {0, 190}), L::kAccent, SpriteId::IconStar);
    hud.splashCanvas = splash->gameObject();
    splash->gameObject()->SetActive(false);
}

void RideHudBuilder::BuildOverlays(InGameUIManager& hud) {
    engine::Canvas* canvas = MakeCanvas("RideOverlays", L::kOverlaySortingOrder);
    engine::Transform& root = canvas->transform();

    // Blood: dark red glows spread from different edges of the screen.
    const Vector2 bloodAt[] = {{-420, 160}, {460, -140}, {80, 260}};
    // Each splatter has a canvas group of its own, so one can fade without the others. They share
    // a name and are told apart by their place in bloodSplatters, which follows bloodAt.
    for (const Vector2 at : bloodAt) {
        engine::CanvasGroup* group = Overlay(root, "Blood");
        // The cast holds because Overlay puts its group on the rect that Fill made.
        auto& rect = static_cast<engine::RectTransform&>(group->transform());
        AddImage(Centre(rect, "Splat", {760, 760}, at), L::kBlood, SpriteId::RadialGlow);
        AddImage(Centre(rect, "Core", {260, 230}, at), L::kBlood, SpriteId::Circle);
        hud.bloodSplatters.emplace_back(group);
    }
    // Cracked glass: a ring of impact with thin cracks running out of it.
    const Vector2 glassAt[] = {{-260, 60}, {300, -40}};
    for (const Vector2 at : glassAt) {
        engine::CanvasGroup* group = Overlay(root, "Glass");
        auto& rect = static_cast<engine::RectTransform&>(group->transform());
        AddImage(Centre(rect, "Impact", {150, 150}, at), L::kGlass, SpriteId::Ring);
        for (int i = 0; i < 9; ++i) {
            // The remainder varies the lengths without random numbers, so the glass looks the same
            // in every ride: crack 0 is 260 long, crack 2 is 260 + 166 = 426, crack 3 is 260 + 249
            // % 240 = 269.
            const float length = 260.0f + static_cast<float>((i * 83) % 240);
            engine::RectTransform* crack = Centre(rect, "Crack", {3, length}, at);
            // With the pivot at its bottom end, a crack starts at the impact point and turns about
            // it. A centred pivot would make it stick out on both sides.
            crack->SetPivot({0.5f, 0.0f});
            // Nine steps of 40 degrees go once round the ring, and the extra turn breaks up the
            // even spacing: crack 1 points to 40 + 17 = 57, crack 2 to 80 + 34 % 23 = 91. The
            // extra stays below 23, less than a step, so no two cracks coincide.
            crack->SetLocalEulerAngles({0, 0, static_cast<float>(i) * 40.0f + static_cast<float>((i * 17) % 23)});
            AddImage(crack, L::kGlass);
        }
        hud.glassBreakers.emplace_back(group);
    }
    engine::CanvasGroup* thunder = Overlay(root, "Lightning");
    // The flash needs no child: the image sits on the overlay's own full-screen rect and fades
    // with its group.
    AddImage(static_cast<engine::RectTransform*>(&thunder->transform()), engine::Color::White());
    hud.whiteThunderImage = thunder;
}

CountDownAnimation* RideHudBuilder::BuildCountdown() {
    engine::Canvas* canvas = MakeCanvas("RideCountdown", L::kCountdownSortingOrder);
    auto* countdown = canvas->gameObject()->AddComponent<CountDownAnimation>();
    // The words lie on top of one another at the same spot. Their objects stay active and only the
    // zero alpha hides them.
    for (const char* word : HudTexts::kCountdownTexts) {
        engine::RectTransform* rect = Place(canvas->transform(), "Countdown", L::kCountdownText);
        AddText(rect, word, L::kCountdownFontSize, TextAnchor::MiddleCenter, L::kAccent, true);
        rect->SetLocalScale(engine::Vector3::One() * L::kCountdownStartScale);
        auto* group = AddGroup(rect);
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        // The three lists are filled in the same pass, so one index gives a word's group, rect and
        // sound. Adding to one list alone would break that match.
        countdown->countDownTextCG.emplace_back(group);
        countdown->countDownTextRect.emplace_back(rect);
        countdown->readySetGoClips.push_back(engine::AudioClip::Make(std::string(word), kCountdownClipSeconds));
    }
    return countdown;
}

}  // namespace game
