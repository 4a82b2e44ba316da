#pragma once
// Brings the head-up display's elements in one after another once the first countdown is over;
// they are hidden and out of place from the first frame until then.
// Works in: Start (elements pushed out), OnDisable (their animations stopped).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ride/common/RideEngineTypes.h"

namespace engine { class Object; }

namespace game {

class InGameUIAnimation : public engine::Component {
public:
    // --- canvas group and rectangle of each element ---
    engine::Ref<engine::CanvasGroup> pauseButtonCG;
    engine::Ref<engine::RectTransform> pauseButtonRect;
    engine::Ref<engine::CanvasGroup> scoreImageCG;
    engine::Ref<engine::RectTransform> scoreImageRect;
    engine::Ref<engine::CanvasGroup> cameraButtonCG;
    engine::Ref<engine::RectTransform> cameraButtonRect;
    engine::Ref<engine::CanvasGroup> speedoMeterCG;
    engine::Ref<engine::RectTransform> speedoMeterRect;
    engine::Ref<engine::CanvasGroup> speedoMeterCG2;
    engine::Ref<engine::RectTransform> speedoMeterRect2;
    engine::Ref<engine::CanvasGroup> checkPointCG;
    engine::Ref<engine::RectTransform> checkPointRect;
    // The objective targets; both lists have the same length.
    std::vector<engine::Ref<engine::CanvasGroup>> targetsCG;
    std::vector<engine::Ref<engine::RectTransform>> targetsRect;
    engine::Ref<engine::Object> emptyPanel;

    // The intro sequence; the caller starts it.
    engine::Routine PlayHudIntro();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine HudIntroRoutine();
};

}  // namespace game
