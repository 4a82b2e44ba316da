#pragma once
// The daily bonus panel's entrance, each time it is shown: the back button, the header and the
// top bar come in with the first active slot; the other active slots grow in one after another
// (inactive slots are skipped without a pause).
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class DailyRewardsAnimation : public ScreenAnimation {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> slotList;
    engine::Ref<engine::CanvasGroup> backButtonCG, headerCG, topbarCG;
    engine::Ref<engine::RectTransform> backButtonRect, headerRect, topbarRect;

protected:
    void OnEnable() override;

private:
    engine::Routine Entrance();
};

}  // namespace game
