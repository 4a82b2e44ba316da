#pragma once
// Builds a location's look into the scene being built: the climate control with every
// location's climates, the twelve lighting presets and the materials it recolours; the track's
// sky camera, sky (with its sun), sky light and main light; and the road texture switch.
#include "game/resources/GameTypes.h"

namespace engine { class Object; }

namespace game {

class ClimateControl;
struct WorldMaterials;

// Objects of the scene that the look takes over instead of making its own (any may be null).
struct LookObjects {
    engine::Object* skyCamera = nullptr;
    engine::Object* mainLight = nullptr;
    engine::Object* skyLight = nullptr;
    // Its camera stops drawing the sky layer and leaves the sky to the sky camera.
    engine::Object* mainCamera = nullptr;
};

class LookBuilder {
public:
    // The layer of the sky: drawn by the sky camera only, lit by the sky light only.
    static constexpr int kSkyLayer = 14;

    static ClimateControl* Build(Location location, const WorldMaterials& materials, const LookObjects& scene = {});
};

}  // namespace game
