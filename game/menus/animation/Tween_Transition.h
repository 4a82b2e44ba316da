#pragma once
// The full-screen transition overlay: while it is up, light flares sweep along its top and bottom
// edges; Tweening opens it, sliding the black side panels out sideways and the coloured panels
// up and down, and shrinking the title away, which uncovers the screen behind.
// Works in: OnEnable (readies the flares and starts their sweep).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Tween_Transition : public engine::Component {
public:
    engine::Ref<engine::Transform> Black_Left, Black_Right, ColorPanel_Top, ColorPanel_Bottom, TitleImage;
    std::vector<engine::Ref<engine::RectTransform>> flaresTop, flaresBottom;

    // Opens the transition; called from the scene.
    void Tweening();

protected:
    void OnEnable() override;

private:
    engine::Routine FlareTweenRoutine();
};

}  // namespace game
