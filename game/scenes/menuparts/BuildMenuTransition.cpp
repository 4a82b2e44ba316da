/*
 * Builds the overlay that covers the menu as it comes up, then schedules its opening and its
 * removal. Two dark halves, two coloured bands with their flares and the game's title are made
 * under one root and handed to the Tween_Transition on it. A sequence then starts that component's
 * movement and later switches the root off.
 */
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/Tween_Transition.h"
#include "game/resources/MenuOverlayLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/Strings.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/UiParts.h"

namespace game {

namespace {
namespace O = MenuOverlayLayout;
namespace N = MenuSceneTexts;
}  // namespace

void BuildMenuTransition(MenuSceneContext& context) {
    engine::RectTransform* root = UiParts::Fill(*context.transition, N::kTransitionObject);
    auto* transition = root->gameObject()->AddComponent<Tween_Transition>();
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left half and side 1 the right, at equal distances from the centre.
        const float x = side == 0 ? -O::kHalfX : O::kHalfX;
        engine::RectTransform* half = UiParts::Centre(*root, N::kTransitionHalves[side], O::kHalfSize, {x, 0});
        UiParts::AddImage(half, O::kHalfColour);
        (side == 0 ? transition->Black_Left : transition->Black_Right) = half;
    }
    for (int side = 0; side < 2; ++side) {
        // Here side 0 is the top band; y grows upwards, so its sign is the reverse of the one used
        // for the left half.
        const float y = side == 0 ? O::kBandY : -O::kBandY;
        engine::RectTransform* band = UiParts::Centre(*root, N::kTransitionBands[side], O::kBandSize, {0, y});
        UiParts::AddImage(band, O::kBandColour, engine::SpriteId::GradientVertical);
        (side == 0 ? transition->ColorPanel_Top : transition->ColorPanel_Bottom) = band;
        for (int i = 0; i < O::kFlareCount; ++i) {
            // The flares below mirror those above. At i = 1 the top one lies at kFlareY -
            // kFlareStep and the bottom one at minus that value.
            const float flareY = (side == 0 ? 1.0f : -1.0f) * (O::kFlareY - O::kFlareStep * static_cast<float>(i));
            engine::RectTransform* flare = UiParts::Centre(*root, N::kFlare, O::kFlareSize, {0, flareY});
            UiParts::AddImage(flare, O::kFlareColour, engine::SpriteId::Pill);
            (side == 0 ? transition->flaresTop : transition->flaresBottom).push_back(flare);
        }
    }
    engine::Text* title = UiParts::Label(*root, N::kTransitionTitle, O::kTransitionTitle, Strings::kGameTitleCaps,
                                         O::kTransitionTitleFontSize, engine::TextAnchor::MiddleCenter,
                                         engine::Color::White(), true);
    // The component moves the title by its rectangle, so that is stored and not the text.
    transition->TitleImage = title->rectTransform();

    // The menu's scene event: the overlay opens a moment after the menu comes up, and goes once
    // it is open.
    // (A sequence outlives its target: the calls look their objects up by handle.)
    const engine::Ref<Tween_Transition> opens(transition);
    // Refers to the root, so switching it off hides the halves, bands, flares and title at once.
    const engine::Ref<engine::Object> overlay(root->gameObject());
    // The second wait starts after Tweening is called, so the overlay goes at
    // kTransitionOpensAfter + kTransitionGoneAfter. If kTransitionGoneAfter is shorter than the
    // opening movement, the overlay disappears in the middle of it.
    engine::Tweens::NewSequence()
        ->AppendInterval(O::kTransitionOpensAfter)
        .AppendCallback([opens] {
            if (Tween_Transition* t = opens.Get()) t->Tweening();
        })
        .AppendInterval(O::kTransitionGoneAfter)
        .AppendCallback([overlay] {
            if (engine::Object* o = overlay.Get()) o->SetActive(false);
        })
        .SetTarget(transition);
}

}  // namespace game
