#pragma once
// The entrance of the garage's sub-panels (paint, decals, gloves and rider characters): the top
// bar from the right, the slot holder from below, the buy or select buttons from the right,
// then the tab buttons and the back button from the left.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class PaintsAnimation : public ScreenAnimation {
public:
    engine::Ref<engine::CanvasGroup> backButtonCG, topbarCG, slotHolderCG;
    engine::Ref<engine::RectTransform> backButtonRect, topbarRect, slotHolderRect;
    std::vector<engine::Ref<engine::CanvasGroup>> tabButtonsCG, buySelectButtonsCG;
    std::vector<engine::Ref<engine::RectTransform>> tabButtonsRect, buySelectButtonsRect;

    void ShowGarageSubPanel();
    void HideGarageSubPanel();
};

}  // namespace game
