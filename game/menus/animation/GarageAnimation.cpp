/*
 * Drives the garage screen with two kinds of movement. The entrance hands its elements to the
 * shared GaragePanelEntrance routine, which works from resting places and offsets, while the tab,
 * buy and start buttons are tweened to fixed x positions through Slide. Folding and resetting the
 * tabs both leave out the last one, so their loops must keep the same bounds.
 */
#include "game/menus/animation/GarageAnimation.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr engine::Vector2 kInfoFromRight{500.0f, 0.0f};
constexpr engine::Vector2 kSlotsFromBelow{0.0f, -300.0f};
}  // namespace

void GarageAnimation::ShowGarageScreen() {
    // Activation comes first because RunEntrance needs an active object to start the routine on.
    gameObject()->SetActive(true);
    using E = EntranceSteps;
    const E::Element info{infoImageCG, infoImageRect};
    const E::Element slots{slotHolderCG, slotHolderRect};
    // The top bar is passed twice: once to be displaced, once at the head of the list that is
    // moved in. An element missing from that second list would stay transparent.
    RunEntrance(GaragePanelEntrance({backButtonCG, backButtonRect}, {topbarCG, topbarRect},
                                    E::Zip(tabButtonsCG, tabButtonsRect),
                                    {{{info}, kInfoFromRight}, {{slots}, kSlotsFromBelow}},
                                    {{topbarCG, topbarRect}, info, slots}, false));
}

void GarageAnimation::HideGarageScreen() { gameObject()->SetActive(false); }


// Moves to an absolute x, not by an offset, so repeated calls end at the same place. Fade and move
// share the delay and the 0.4 s duration; a null group or rectangle skips just its own tween.
void GarageAnimation::Slide(engine::CanvasGroup* group, engine::RectTransform* rect, float alpha, float x, float delay) {
    if (group != nullptr) engine::Tweens::Fade(group, alpha, EntranceSteps::kEntryTime)->SetDelay(delay);
    if (rect != nullptr) {
        engine::Tweens::AnchorPosX(rect, x, EntranceSteps::kEntryTime)->SetEase(engine::Ease::OutBack).SetDelay(delay);
    }
}

void GarageAnimation::FoldTabs(float alpha, float x) {
    if (!gameObject()->activeInHierarchy()) return;
    const std::size_t tabs = std::min(tabButtonsCG.size(), tabButtonsRect.size());
    // Written as i + 1 < tabs because tabs is unsigned: tabs - 1 would wrap round with an empty
    // list. Five tabs move indices 0 to 3, with delays of 0, 0.05, 0.10 and 0.15 s.
    for (std::size_t i = 0; i + 1 < tabs; ++i) {
        Slide(tabButtonsCG[i].Get(), tabButtonsRect[i].Get(), alpha, x, static_cast<float>(i) * EntranceSteps::kEntryGap);
    }
}

void GarageAnimation::ShowGarageTabs() { FoldTabs(1.0f, kTabShownX); }
void GarageAnimation::HideGarageTabs() { FoldTabs(0.0f, kTabHiddenX); }

// Unlike FoldTabs, this writes the values directly and also works while the garage is hidden.
void GarageAnimation::ResetGarageTabs() {
    const std::size_t tabs = std::min(tabButtonsCG.size(), tabButtonsRect.size());
    for (std::size_t i = 0; i + 1 < tabs; ++i) {
        if (engine::CanvasGroup* group = tabButtonsCG[i].Get()) group->alpha = 1.0f;
        if (engine::RectTransform* rect = tabButtonsRect[i].Get()) rect->SetAnchoredPositionX(kTabShownX);
    }
}

void GarageAnimation::ShowBuyButton() { Slide(buyButtonCG.Get(), buyButtonRect.Get(), 1.0f, kButtonShownX); }
void GarageAnimation::HideBuyButton() { Slide(buyButtonCG.Get(), buyButtonRect.Get(), 0.0f, kButtonHiddenX); }
void GarageAnimation::ShowStartButton() { Slide(startButtonCG.Get(), startButtonRect.Get(), 1.0f, kButtonShownX); }
void GarageAnimation::HideStartButton() { Slide(startButtonCG.Get(), startButtonRect.Get(), 0.0f, kButtonHiddenX); }

}  // namespace game
