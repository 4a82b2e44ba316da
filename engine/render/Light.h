#pragma once
// A light. Directional lights shine along their object's forward (+z) from infinitely far;
// point lights shine from their object's position out to `range`; spot lights too, within a
// cone of `spotAngle` degrees (full angle) around their forward. A light lights only objects on
// the layers of its culling mask (the sky light lights the sky layer alone).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    int cullingMask = -1;

    bool LightsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Enabled lights of active objects, in creation order.
    static std::vector<Light*> ActiveLights();

};

}  // namespace engine
