#pragma once
// The look of one location at one time of day: fog, ambient colours, the sky's background, the
// sun's side and whether the weather may rain or snow.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "game/resources/RideTypes.h"

namespace game {

struct Climate {
    // Selects the sky and lighting preset.
    std::string weatherName;
    engine::Color fogColor;
    engine::FogMode fogMode{};
    // Linear fog uses the distances, the other modes the density.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 0.0f;
    float fogDensity = 0.0f;
    engine::Color ambientColor;
    engine::Color diffuseColor;
    // The sky camera's background.
    engine::Color bottomColor;
    // Ambient sky, equator and ground colours.
    engine::Color skyColor;
    engine::Color equatorColor;
    engine::Color groundColor;
    SunSide sunOrientation = SunSide::Left;
    bool hasWeatherEffects = false;
};

}  // namespace game
