#pragma once
// The home menu's entrance: the play button, the cross-promotion button (while the promotion is
// switched on), the rate-us button and the top bar come in from the right, the settings, daily
// bonus, garage and rewarded-advertisement buttons from the left, one after another, behind the
// touch blocker.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class MenuAnimation : public ScreenAnimation {
public:
    engine::Ref<engine::Object> emptyPanel;
    engine::Ref<engine::CanvasGroup> startButtonCG, crossPromoButtonCG, rateUsButtonCG, settingButtonCG,
        dailyRewardsButtonCG, garageButtonCG, rewardedAdButtonCG, topbarCG;
    engine::Ref<engine::RectTransform> startButtonRect, crossPromoButtonRect, rateUsButtonRect, settingButtonRect,
        dailyRewardsButtonRect, garageButtonRect, rewardedAdButtonRect, topbarRect;

    // Deactivates and reactivates the screen, then runs its entrance.
    void ShowHomeMenu();
    void HideHomeMenu();

private:
    engine::Routine Entrance();
};

}  // namespace game
