// Stand-in until the weather effects exist: their root object, inactive until a ride asks for
// weather.
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildWeather(RideSceneContext& context) {
    context.weather = engine::Object::Create(RideSceneTexts::kWeatherObject);
    context.weather->SetActive(false);
}

}  // namespace game
