// Stand-in until the location's lights exist: the main light (sun or moon) at its direction, the
// sky light's object, and the city's street lamps along both kerbs.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "game/resources/RideSceneLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/RideTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

// Needs context.night and context.location set, and has to run before BuildClimate, which hands
// mainLight and skyLight to the look, and before BuildRideFlow, which passes streetLights on to
// the ride flow. The night flag picks direction, colour and intensity together.
void BuildLights(RideSceneContext& context) {
    namespace Layout = RideSceneLayout;
    engine::Object* main = engine::Object::Create(RideTexts::kMainLightName);
    main->transform().SetEulerAngles(context.night ? Layout::kMainLightEulerNight : Layout::kMainLightEulerDay);
    auto* sun = main->AddComponent<engine::Light>();
    sun->color = context.night ? Layout::kMainLightColorNight : Layout::kMainLightColorDay;
    sun->intensity = context.night ? Layout::kMainLightIntensityNight : Layout::kMainLightIntensityDay;
    context.mainLight = main;

    // This object gets a direction but no Light component here, unlike the main light.
    engine::Object* sky = engine::Object::Create(RideSceneTexts::kSkyLightObject);
    sky->transform().SetEulerAngles(Layout::kSkyLightEuler);
    context.skyLight = sky;

    // Elsewhere nothing is appended to streetLights, so both lights above must be stored before
    // this return.
    if (context.location != Location::City) return;
    for (int pair = 0; pair < Layout::kStreetLightPairs; ++pair) {
        // Pair 0 stands at the first z and pair 2 at the first z plus twice the spacing.
        const float z = Layout::kStreetLightFirstZ + Layout::kStreetLightSpacing * static_cast<float>(pair);
        // The negative x comes first, so each pair adds two neighbouring entries to streetLights,
        // and BuildRideFlow keeps that order.
        for (const float x : {-Layout::kStreetLightKerbX, Layout::kStreetLightKerbX}) {
            engine::Object* post = engine::Object::Create(RideSceneTexts::kStreetLightObject);
            post->transform().SetPositionAndRotation({x, Layout::kStreetLightHeight, z},
                                                     engine::Quaternion::Euler(Layout::kStreetLightEuler));
            auto* lamp = post->AddComponent<engine::Light>();
            lamp->type = engine::LightType::Spot;
            lamp->color = Layout::kStreetLightColor;
            lamp->intensity = Layout::kStreetLightIntensity;
            lamp->range = Layout::kStreetLightRange;
            lamp->spotAngle = Layout::kStreetLightSpotAngle;
            context.streetLights.push_back(post);
        }
    }
}

}  // namespace game
