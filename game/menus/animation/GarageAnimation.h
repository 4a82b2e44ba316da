#pragma once
// The garage screen's entrance (the top bar and the info panel from the right, the slot holder
// from below, the tab buttons and the back button from the left) and its moves while it is up:
// the tab buttons folding away and back, and the buy and start buttons sliding in and out.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class GarageAnimation : public ScreenAnimation {
public:
    // Where the tab buttons rest and where they fold to (x), and the buy and start buttons' x
    // when shown and hidden.
    static constexpr float kTabShownX = 124.0f;
    static constexpr float kTabHiddenX = -176.0f;
    static constexpr float kButtonShownX = -306.0f;
    static constexpr float kButtonHiddenX = 474.0f;

    engine::Ref<engine::CanvasGroup> backButtonCG, topbarCG, infoImageCG, slotHolderCG, buyButtonCG, startButtonCG;
    engine::Ref<engine::RectTransform> backButtonRect, topbarRect, infoImageRect, slotHolderRect, buyButtonRect,
        startButtonRect;
    std::vector<engine::Ref<engine::CanvasGroup>> tabButtonsCG;
    std::vector<engine::Ref<engine::RectTransform>> tabButtonsRect;

    // Activates the screen and runs its entrance.
    void ShowGarageScreen();
    void HideGarageScreen();
    // Only while the garage is up: every tab button but the last, one after another.
    void ShowGarageTabs();
    void HideGarageTabs();
    // Every tab button but the last at once where it rests, opaque.
    void ResetGarageTabs();
    void ShowBuyButton();
    void HideBuyButton();
    void ShowStartButton();
    void HideStartButton();

private:
    void FoldTabs(float alpha, float x);
    static void Slide(engine::CanvasGroup* group, engine::RectTransform* rect, float alpha, float x, float delay = 0.0f);
};

}  // namespace game
