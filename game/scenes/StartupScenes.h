#pragma once
// The two scenes every launch and every scene change go through:
//   - the first scene (build index 0): the objects that live across scene changes (start-up
//     object, sound controller, bike catalogue, the services' manager, advertisement wrapper and
//     consent controller, the debug console's object) and the first screen, which waits for the
//     services and brings the menu in;
//   - the loading scene: the loading screen, which loads GameSettings::nextSceneName.
namespace engine { class Scene; }

namespace game {

void BuildFirstScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);

}  // namespace game
