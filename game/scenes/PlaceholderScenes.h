#pragma once
// The menu scene and the loading scene until their screens exist, so that the ways out of a ride
// (home, restart, next mission) already go where they will go:
//   - the menu scene (at its build index in SceneTable) is empty;
//   - the loading scene goes straight on to the scene named in GameSettings::nextSceneName, as
//     the loading screen will once its load is done.
namespace engine { class Scene; }

namespace game {

void BuildMenuPlaceholder(engine::Scene& scene);
void BuildLoadingPlaceholder(engine::Scene& scene);

}  // namespace game
