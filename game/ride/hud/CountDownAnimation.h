#pragma once
// The ready-set-go texts with their sounds at the start of a ride (4.2 s with three texts).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class CountDownAnimation : public engine::Component {
public:
    // The countdown texts, their rectangles and one sound each, in the same order.
    std::vector<engine::Ref<engine::CanvasGroup>> countDownTextCG;
    std::vector<engine::Ref<engine::RectTransform>> countDownTextRect;
    std::vector<std::shared_ptr<engine::AudioClip>> readySetGoClips;

    void StartCountdown();

private:
    engine::Routine CountdownRoutine();
};

}  // namespace game
