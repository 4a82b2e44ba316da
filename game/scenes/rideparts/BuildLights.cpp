// Stand-in until the location's lights exist: the main and sky light objects at their
// directions, and the city's street light posts along both kerbs.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/RideTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildLights(RideSceneContext& context) {
    namespace Layout = RideSceneLayout;
    engine::Object* main = engine::Object::Create(RideTexts::kMainLightName);
    main->transform().SetEulerAngles(context.night ? Layout::kMainLightEulerNight : Layout::kMainLightEulerDay);
    context.mainLight = main;

    engine::Object* sky = engine::Object::Create(RideSceneTexts::kSkyLightObject);
    sky->transform().SetEulerAngles(Layout::kSkyLightEuler);
    context.skyLight = sky;

    if (context.location != Location::City) return;
    for (int pair = 0; pair < Layout::kStreetLightPairs; ++pair) {
        const float z = Layout::kStreetLightFirstZ + Layout::kStreetLightSpacing * static_cast<float>(pair);
        for (const float x : {-Layout::kStreetLightKerbX, Layout::kStreetLightKerbX}) {
            engine::Object* post = engine::Object::Create(RideSceneTexts::kStreetLightObject);
            post->transform().SetPosition({x, Layout::kStreetLightHeight, z});
            context.streetLights.push_back(post);
        }
    }
}

}  // namespace game
