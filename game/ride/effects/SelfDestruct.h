#pragma once
// Destroys its object a number of seconds after its first frame (none when 0).
// Works in: Start.
#include "engine/core/Component.h"

namespace game {

class SelfDestruct : public engine::Component {
public:
    // Seconds.
    float selfdestruct_in = 4.0f;

protected:
    void Start() override;
};

}  // namespace game
