#pragma once
// Holds back the start of a repeated animation: on its first frame it switches the repeat off
// (and marks the scene's looping tween inactive), and `delay` + 0.2 s of game time later
// switches both on again, so the repeat starts from its beginning.
// Works in: Start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenAnimation.h"

namespace game {

class TweenLoopInterval;

class DelayedEnableTweenLoops : public engine::Component {
public:
    static constexpr float kExtraDelay = 0.2f;

    float delay = 0.0f;
    engine::Ref<TweenLoopInterval> component;
    engine::Ref<engine::TweenAnimation> loopingTween;

protected:
    void Start() override;

private:
    engine::Routine EnableLater();
};

}  // namespace game
