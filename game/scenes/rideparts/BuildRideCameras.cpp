// Stand-in until the ride cameras exist: the main camera (tagged as the main camera) and the sky
// camera drawn before it, at their start poses.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildRideCameras(RideSceneContext& context) {
    namespace Layout = RideSceneLayout;
    engine::Object* main = engine::Object::Create(RideSceneTexts::kMainCameraObject);
    main->SetTag(engine::Camera::kMainCameraTag);
    main->transform().SetPositionAndRotation(Layout::kMainCameraPosition,
                                             engine::Quaternion::Euler(Layout::kMainCameraEuler));
    auto* camera = main->AddComponent<engine::Camera>();
    camera->fieldOfView = Layout::kMainCameraFieldOfView;
    camera->nearClipPlane = Layout::kMainCameraNear;
    camera->farClipPlane = Layout::kMainCameraFar;
    camera->depth = Layout::kMainCameraDepth;
    context.mainCamera = main;

    engine::Object* sky = engine::Object::Create(RideSceneTexts::kSkyCameraObject);
    sky->transform().SetPosition(Layout::kSkyCameraPosition);
    sky->AddComponent<engine::Camera>()->depth = Layout::kSkyCameraDepth;
    context.skyCamera = sky;
}

}  // namespace game
