// Stand-in until the weather effects exist: their root object (the effects under it switch
// themselves on when a ride asks for weather).
#include "engine/core/Object.h"
#include "game/resources/RideSceneTexts.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

void BuildWeather(RideSceneContext& context) { context.weather = engine::Object::Create(RideSceneTexts::kWeatherObject); }

}  // namespace game
