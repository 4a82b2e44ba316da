#pragma once
// Slides the career objective banner in from the left, holds it and slides it out to the right,
// each time its object is shown.
// Works in: OnEnable.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class MainObjectiveAnimation : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::RectTransform> rect;

protected:
    void OnEnable() override;

private:
    engine::Routine ObjectiveBannerRoutine();
};

}  // namespace game
