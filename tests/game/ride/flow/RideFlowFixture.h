#pragma once
// A ride scene with the pieces the ride flow talks to (head-up display panels and widgets, the
// revive offer, the results, the bike with its camera, the rules, the input state, the settings'
// ride layouts), registered under the ride scene's name so that a restart loads it again.
#include <functional>
#include <string>

#include "support/GameFixture.h"

namespace engine { class Object; }

namespace game {
class BikeController;
class FollowCamera;
class GameOverManager;
class GameUI;
class InGameUIManager;
class PlayManager;
class ReviveManager;
class SettingsUIManager;
}  // namespace game

namespace testsupport {

class RideFlowFixture : public GameFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Seconds until the first countdown has let the ride go (4.2 s and its tail of 1 s).
    static constexpr float kFirstCountdown = 5.3f;

    void SetUp() override;
    // A clean game again, within one test (for table rows).
    void FreshGame() { SetUp(); }
    // Loads of the ride scene since the last clean game.

    // Loads the ride scene for the current ride selection (the controls help counts as seen
    // unless the test cleared it) and plays its first frame.
    void LoadRide();
    // Loads the ride and plays until the first countdown is over.
    void StartRiding();

    void Frames(int count);
    void Seconds(float seconds);
    // Presses and releases the back key (one frame each).
    void PressBack();

    // The scene's pieces (null once gone).
    static game::GameUI* Flow();
    static game::InGameUIManager* Hud();
    static game::ReviveManager* Revive();
    static game::GameOverManager* Results();
    static game::BikeController* Bike();
    static game::FollowCamera* Camera();
    static game::PlayManager* Rules();
    static game::SettingsUIManager* Settings();

    static bool Shown(const engine::Object* object);
    // The results panel is up.
    static bool ResultsShown();
    static bool OfferShown();

    // Run first when the ride scene is built (objects of the test's own).
    std::function<void()> addToRide;

    // Name of the ride scene for the current selection.
    static std::string RideSceneName();
    int rideLoads = 0;
};

}  // namespace testsupport
