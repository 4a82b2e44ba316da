#pragma once
// An object that switches itself off two seconds (real time) after it is shown.
// Works in: OnEnable, OnDisable (a hide before then cancels the wait).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class DisableSelf : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideLater();
    engine::RoutineHandle wait_;
};

}  // namespace game
