#pragma once
// One sky and lighting preset: the sky light, the sky object's pose and the directional light.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

struct SkyboxLightings {
    std::string lightingName;
    float skyLightIntensity = 0.0f;
    engine::Color skyLightColor;
    // Euler angles, degrees.
    engine::Vector3 skyLightRotation;
    engine::Vector3 skyboxRotation;
    engine::Vector3 skyboxPosition;
    // Of the directional light.
    float intensity = 0.0f;
    engine::Color dirLightColor;
    engine::Vector3 dirLightRotation;
};

}  // namespace game
