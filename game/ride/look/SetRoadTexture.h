#pragma once
// Gives the road the texture of the traffic direction (one-way or two-way markings) on the day or
// night road material of the location. The snow road keeps its look as built.
// Works in: Awake (sets instance).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace game {

// A location's road: its day and night materials and its two marking textures.
struct RoadTextureSet {
    std::shared_ptr<engine::Material> dayMaterial;
    std::shared_ptr<engine::Material> nightMaterial;
    std::shared_ptr<engine::Texture> oneWayTexture;
    std::shared_ptr<engine::Texture> twoWayTexture;
};

class SetRoadTexture : public engine::Component {
public:
    static inline engine::Ref<SetRoadTexture> instance;

    RoadTextureSet desertRoad;
    RoadTextureSet highwayRoad;
    RoadTextureSet cityRoad;

    // Called by the ride rules on the first frame.
    void ApplyRoadTexture();

protected:
    void Awake() override;
};

}  // namespace game
