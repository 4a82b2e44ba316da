#pragma once
// What the menu screens' animation components share: one entrance at a time (a new one stops the
// one still running), the entrance steps with the elements' resting places, and the touch
// blocker held while the entrance runs. A screen that is hidden (its object deactivated) while
// its entrance runs lets go of the blocker, so the rest of the menu takes touches again.
// Works in: OnDisable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/menus/animation/EntranceSteps.h"

namespace game {

class ScreenAnimation : public engine::Component {
public:
    // Whether an entrance is running now (tests, diagnostics).
    bool entering() const { return static_cast<bool>(entrance_); }

protected:
    // Starts the entrance, stopping one that still runs (the object must be active).
    void RunEntrance(engine::Routine routine);
    // The entrance's end (its routine's last step).
    void EntranceDone() { entrance_ = {}; }
    // The garage panels' entrance: the back button and the tab buttons from the left, the top
    // bar from the right, `others` by their offsets; a moment; then `first` one after another,
    // a further gap when `gapBeforeTabs`, the tab buttons one after another, and the back button
    // with no gap after it.
    struct Displaced {
        EntranceSteps::Elements elements;
        engine::Vector2 offset;
    };
    engine::Routine GaragePanelEntrance(EntranceSteps::Element back, EntranceSteps::Element topbar,
                                        EntranceSteps::Elements tabs, std::vector<Displaced> others,
                                        EntranceSteps::Elements first, bool gapBeforeTabs);
    void HoldBlocker(engine::Object* blocker);
    void ReleaseBlocker();
    void OnDisable() override;

    EntranceSteps steps_;

private:
    engine::RoutineHandle entrance_;
    engine::Ref<engine::Object> heldBlocker_;
};

}  // namespace game
