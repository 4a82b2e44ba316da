#pragma once
// The scene's sky camera, sky object, sky light, directional light and the menu's sparkle object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ride/RideEngineTypes.h"

namespace engine { class Object; }

namespace game {

class TrackSpecifics : public engine::Component {
public:
    engine::Ref<engine::Camera> skyCamera;
    engine::Ref<engine::Transform> skyObject;
    engine::Ref<engine::Light> skyLight;
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::Object> menuSparkle;
};

}  // namespace game
