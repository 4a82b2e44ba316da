#pragma once
// The garage's promotion button: what its set-up and its click do, for the garage controller to
// call (SetupCrossPromoButton on its first frame, OpenCrossPromoPopUp on a click).
//   Setup: the button shows the kept button picture (its own look stays while none is kept) and
//          is active exactly while the promotion is switched on (state_CrossPromoShow).
//   Open:  the popup of the menu's promotion manager, without the show rules (and without any
//          popup while no picture is kept).
namespace engine { class Button; }

namespace game {

class CrossPromoButton {
public:
    static void Setup(engine::Button& button);
    static void Open();
};

}  // namespace game
