// Stand-in until the ride cameras exist: the two camera objects at their start poses.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRideCameras(RideSceneContext& context) {
    namespace Layout = RideSceneLayout;
    engine::Object* main = engine::Object::Create(RideSceneTexts::kMainCameraObject);
    main->SetTag(RideSceneTexts::kMainCameraTag);
    main->transform().SetPositionAndRotation(Layout::kMainCameraPosition,
                                             engine::Quaternion::Euler(Layout::kMainCameraEuler));
    context.mainCamera = main;

    engine::Object* sky = engine::Object::Create(RideSceneTexts::kSkyCameraObject);
    sky->transform().SetPosition(Layout::kSkyCameraPosition);
    context.skyCamera = sky;
}

}  // namespace game
