#pragma once
// The scene's sky camera, sky object, sky light, directional light and the menu's sparkle object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace game {

class TrackSpecifics : public engine::Component {
public:
    engine::Ref<engine::Camera> skyCamera;
    engine::Ref<engine::Transform> skyObject;
    engine::Ref<engine::Light> skyLight;
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::Object> menuSparkle;
    // The sky's gradient (drawn by the sky camera): the climate gives its colours.
    std::shared_ptr<engine::Material> skyMaterial;
};

}  // namespace game
