#pragma once
// Builds the ride's results panel: a canvas of its own holding the results manager, the panel
// (hidden until the results show it) with its title, level, the distance, high-speed, mission
// and total rows, the star bonus, the double and cash advertisement buttons, the home, retry and
// next buttons, the input blocker, the cash particles and the confetti, and the rows' slide-in.
namespace game {

class GameOverManager;

class ResultsPanelBuilder {
public:
    // In the active scene; the manager is awake and set as the results' Instance.
    static GameOverManager* Build();
};

}  // namespace game
