#pragma once
// The corner that marks a selected slot, pulsing without end: its group fades to half and back
// while it swells by two percent and back, a second each way.
// Works in: Start.
#include "engine/core/Component.h"

namespace game {

class SelectedCornerAnimation : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
