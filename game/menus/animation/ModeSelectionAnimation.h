#pragma once
// The entrance of the mode, time-of-day and traffic-direction screens: the back button from the
// left and the header from above come in with the first card; the other cards rise from below
// one after another, behind the touch blocker.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class ModeSelectionAnimation : public ScreenAnimation {
public:
    engine::Ref<engine::Object> emptyPanel;
    std::vector<engine::Ref<engine::CanvasGroup>> modeButtonCGList;
    std::vector<engine::Ref<engine::RectTransform>> modeButtonRectList;
    engine::Ref<engine::CanvasGroup> backButtonCG, headerCG;
    engine::Ref<engine::RectTransform> backButtonRect, headerRect;

    void ShowSelectionPanel();
    void HideSelectionPanel();

private:
    engine::Routine Entrance();
};

}  // namespace game
