#pragma once
// The settings rows' entrance, each time the settings are shown: every active row fades in and
// grows to full size, one after another, on real time (the settings open while the game is
// paused too).
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class SettingsSlotAnimation : public ScreenAnimation {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> slotList;

protected:
    void Awake() override { steps_.realTime = true; }
    void OnEnable() override;

private:
    engine::Routine Entrance();
};

}  // namespace game
