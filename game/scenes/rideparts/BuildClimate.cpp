// The location's look: the world's materials (kept in the context for the road and the traffic),
// the climate control with its climates, presets and recoloured materials, and the track's sky;
// the sky camera and the main and sky lights of the scene become the look's.
#include <memory>

#include "game/scenes/LookBuilder.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

void BuildClimate(RideSceneContext& context) {
    auto materials = std::make_shared<const WorldMaterials>(WorldMaterials::Make(context.location));
    context.worldMaterials = materials;
    LookBuilder::Build(context.location, *materials,
                       {context.skyCamera, context.mainLight, context.skyLight, context.mainCamera});
}

}  // namespace game
