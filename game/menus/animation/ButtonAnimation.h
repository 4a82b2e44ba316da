#pragma once
// A short press effect for a button: Go shrinks it to `factor` of its size, and it grows back by
// `speed` every physics step until it is full size again.
// Works in: Awake (remembers its size), FixedUpdate (while the effect runs).
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace game {

class ButtonAnimation : public engine::Component {
public:
    float factor = 0.5f;
    float speed = 1.15f;

    void Go();
    bool running() const { return running_; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Vector2 startScale_{1.0f, 1.0f};
    bool running_ = false;
};

}  // namespace game
