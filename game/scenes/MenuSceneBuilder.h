#pragma once
// The menu scene (build index 3): the home menu, the selection screens, the garage and its
// panels, the settings and daily bonus overlays, with the bike on its stand behind them.
namespace engine { class Scene; }

namespace game {

void BuildMenuScene(engine::Scene& scene);

}  // namespace game
