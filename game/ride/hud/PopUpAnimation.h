#pragma once
// One floating message of the head-up display: fades and grows in on the left or right, holds,
// and fades out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class PopUpAnimation : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> popUpsCG;
    engine::Ref<engine::RectTransform> popUpsRect;
    engine::Ref<engine::Text> popUpText;
    engine::Ref<engine::Transform> arrows;

    // Activates the pop-up's object and plays the message; right: on the right side.
    void ShowPopUp(const std::string& text, bool right);

private:
    engine::Routine PopUpRoutine(std::string text, bool right);
};

}  // namespace game
