#pragma once
// The upgrade panel's entrance: the top bar and the info panel from the right, the upgrade
// buttons rising from below, then the tab buttons and the back button from the left.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class UpgradeAnimation : public ScreenAnimation {
public:
    engine::Ref<engine::CanvasGroup> backButtonCG, topbarCG, infoImageCG;
    engine::Ref<engine::RectTransform> backButtonRect, topbarRect, infoImageRect;
    std::vector<engine::Ref<engine::CanvasGroup>> tabButtonsCG, upgradeButtonsCG;
    std::vector<engine::Ref<engine::RectTransform>> tabButtonsRect, upgradeButtonsRect;

    void ShowUpgradePanel();
    void HideUpgradePanel();
};

}  // namespace game
