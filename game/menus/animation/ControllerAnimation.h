#pragma once
// The control-option buttons' entrance, each time they are shown: the buttons rise from below,
// 0.1 s apart; half a second after the first one has arrived the blocker lets touches through,
// while later buttons may still be on their way.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class ControllerAnimation : public ScreenAnimation {
public:
    engine::Ref<engine::Object> blocker;
    std::vector<engine::Ref<engine::RectTransform>> buttonList;

protected:
    void OnEnable() override;

private:
    engine::Routine ReleaseAfterArrival();
};

}  // namespace game
