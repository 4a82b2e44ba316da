#pragma once
// On the toast's object: each time the object is shown it waits one second of real time (so that
// it also hides while the game is paused) and hides it again.
// Works in: OnEnable.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class AdNotAvailableMessage : public engine::Component {
public:
    static constexpr float kShownSeconds = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine HideRoutine();
};

}  // namespace game
