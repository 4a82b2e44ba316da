#pragma once
// Repeats a tween set up in the scene with a pause between the runs: the tween, then `interval`
// seconds, `loops` times (-1: without end). Shown again, it starts over from the beginning;
// hidden, it pauses.
// Works in: Start (builds the repeat), OnEnable, OnDisable.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RuntimeOnly.h"

namespace game {

class TweenLoopInterval : public engine::Component {
public:
    // The tween repeated; the one on this object when not set.
    engine::Ref<engine::TweenAnimation> anim;
    float interval = 2.0f;
    int loops = -1;

    std::shared_ptr<engine::Sequence> sequence() const { return sequence_.value; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::RuntimeOnly<std::shared_ptr<engine::Sequence>> sequence_;
};

}  // namespace game
