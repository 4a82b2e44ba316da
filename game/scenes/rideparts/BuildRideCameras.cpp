// The main camera (tagged as the main camera) with its shake, and the sky camera drawn before it.
// The follow camera rides on the bike (its template builds it) and moves the main camera.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/ride/cameras/WobbleCamera.h"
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
    auto* wobble = main->AddComponent<WobbleCamera>();
    wobble->mainCamera = camera;
    context.mainCamera = main;

    engine::Object* sky = engine::Object::Create(RideSceneTexts::kSkyCameraObject);
    sky->transform().SetPosition(Layout::kSkyCameraPosition);
    auto* skyCamera = sky->AddComponent<engine::Camera>();
    skyCamera->depth = Layout::kSkyCameraDepth;
    wobble->skyCamera = skyCamera;
    context.skyCamera = sky;
}

}  // namespace game
