// The weather's root object with the ride's effects under it: the rain, lens-drop and snow
// templates (one is copied when the ride asks for weather), the scrape sparks and the speed lines;
// the wind under the main camera.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/EffectsBuilder.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildWeather(RideSceneContext& context) {
    context.weather = engine::Object::Create(RideSceneTexts::kWeatherObject);
    EffectsBuilder::Build(*context.weather);
    if (context.mainCamera != nullptr) context.wind = EffectsBuilder::BuildWind(context.mainCamera->transform());
}

}  // namespace game
