#pragma once
// Builds the ride's head-up display: the display canvas (ride widgets, controls area, pause,
// controls-help, rate-us and celebration panels), the crash-overlay canvas and the countdown
// canvas, with the display manager, the speedometer, the pop-ups and the three animations wired
// to them. Positions, sizes and colours come from HudLayout; texts from HudTexts and RideTexts.
namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class CountDownAnimation;
class InGameUIAnimation;
class InGameUIManager;
class MainObjectiveAnimation;
class SpeedoMeter;

struct RideHud {
    InGameUIManager* manager = nullptr;
    SpeedoMeter* speedometer = nullptr;
    CountDownAnimation* countdown = nullptr;
    InGameUIAnimation* intro = nullptr;
    MainObjectiveAnimation* banner = nullptr;
    // Where the on-screen ride controls go.
    engine::RectTransform* controlArea = nullptr;
};

class RideHudBuilder {
public:
    // In the active scene; the manager is awake and set as the display's Instance. The widgets
    // that the ride shows later (timer, score, distance, badges, objectives, panels, pop-ups,
    // overlays) start hidden.
    static RideHud Build();

private:
    static void BuildWidgets(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out);
    static void BuildGauges(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out);
    static void BuildObjectives(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out);
    // The floating messages ride in the in-ride panel; the end-of-ride messages in a layer of
    // their own over it, which stays while the ride panels are hidden.
    static void BuildMessages(InGameUIManager& hud, engine::RectTransform& panel, engine::RectTransform& root);
    static void BuildPanels(InGameUIManager& hud, engine::RectTransform& root);
    static void BuildOverlays(InGameUIManager& hud);
    static CountDownAnimation* BuildCountdown();
};

}  // namespace game
