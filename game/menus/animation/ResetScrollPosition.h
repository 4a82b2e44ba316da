#pragma once
// A scroll view's content that goes back to where it was first each time it is shown.
// Works in: Awake (remembers the place), OnEnable.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

class ResetScrollPosition : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 firstPosition_{};
};

}  // namespace game
