#pragma once
// Flies the ride's buttons in when the ride starts: they wait off screen from the first frame
// and slide into place one after another.
// Works in: Start (buttons moved off screen).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ControlButtonAnimation : public engine::Component {
public:
    engine::Ref<engine::RectTransform> hornRect;
    engine::Ref<engine::RectTransform> lightRect;
    engine::Ref<engine::RectTransform> lookLeftRect;
    engine::Ref<engine::RectTransform> lookRightRect;
    engine::Ref<engine::RectTransform> wheelsUpRect;
    engine::Ref<engine::RectTransform> nitroButtonRect;
    bool buttonsOffScreen = false;

    // Called by the ride countdown once the first countdown is over.
    void PlayButtonsIntro();

protected:
    void Start() override;

private:
    void MoveOffScreen();
};

}  // namespace game
