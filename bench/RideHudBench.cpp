// The ride rules and the head-up display per frame in a career ride at speed: scoring, the
// objective, overtakes every few frames with their pop-ups, the display's refresh of every
// physics step, and the UI's layout and drawing of the whole display. Measured as whole headless
// frames of 0.02 s (one physics step each), and the display refresh on its own.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenDrawList.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/RideHudBuilder.h"
#include "game/state/BikeCatalogue.h"
#include "game/state/BikeManager.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"

namespace {

using namespace game;

struct Ride {
    PlayManager* rules = nullptr;
    BikeController* bike = nullptr;
    GameUI* flow = nullptr;
};

Ride StartRide() {
    engine::Engine::Reset();
    engine::Log::echoToStderr = false;
    engine::ScreenDrawList::screenWidth = 1920;
    engine::ScreenDrawList::screenHeight = 1080;
    RideSettings::ResetToClassDefaults();
    RideSettings::mode = Mode::Career;

    engine::Object* catalogue = engine::Object::Create("Bikes");
    BikeManager* bikes = catalogue->AddComponent<BikeManager>();
    BikeCatalogue::AddBikes(*catalogue, *bikes);
    engine::Templates::Register(std::string(RideTexts::kBikeTemplateFolder) + bikes->motorProperties[0]->templateName,
                                [](engine::Object& root) {
                                    root.SetTag(RideTexts::kPlayerTag);
                                    root.AddComponent<BikeController>()->SetEnabled(false);
                                });
    Levels* levels = Levels::GetInstance();
    levels->selectedMissionIndex = 0;
    Level& level = levels->GetSelectedLevel();
    level.missionType = MissionObjective::Finish_in_Time;
    level.totalDistanceInMeters = 1e9f;
    level.cpCount = 4;
    level.duration = 1000000;

    engine::Object::Create("Traffic")->AddComponent<TransportCorporation>()->roadBlock =
        RoadBlock{RideTexts::kRoadBlockOneWay, {1.5f, 4.5f, 7.5f}, 3.0f, false, {}};
    RideHud hud = RideHudBuilder::Build();
    Ride ride;
    ride.rules = engine::Object::Create("Rules")->AddComponent<PlayManager>();
    ride.bike = ride.rules->playerBike.Get();
    ride.flow = GameUI::GetInstance();
    ride.flow->currentMission = &level;
    engine::HeadlessDriver::Step(0.02f);
    ride.rules->isOnFirstCountdown = false;
    hud.manager->SetTimerActive(true);
    hud.manager->SetScoreActive(true);
    hud.manager->SetDistanceActive(true);
    hud.manager->LayoutCheckpoints();
    return ride;
}

// The bike rides on at 150 km/h, in and out of the opposite lane, overtaking every 20 frames.
void RideOn(Ride& ride, int frame) {
    ride.bike->curSpeed = 60.0f;
    ride.bike->isOnOppositeLane = (frame / 50) % 2 == 0;
    engine::Vector3 p = ride.bike->transform().position();
    p.z += 60.0f * 0.02f;
    ride.bike->transform().SetPosition(p);
    if (frame % 20 == 0) ride.rules->RegisterOvertake(frame % 40 == 0);
}

void BM_RideFrameWithDisplay(benchmark::State& state) {
    Ride ride = StartRide();
    int frame = 0;
    for (auto _ : state) {
        RideOn(ride, ++frame);
        engine::HeadlessDriver::Step(0.02f);
        ride.flow->RefreshDisplay();
    }
    state.SetLabel("rules, refresh, UI layout and drawing");
}
BENCHMARK(BM_RideFrameWithDisplay)->Unit(benchmark::kMicrosecond);

void BM_DisplayRefresh(benchmark::State& state) {
    Ride ride = StartRide();
    int frame = 0;
    for (auto _ : state) {
        RideOn(ride, ++frame);
        ride.flow->RefreshDisplay();
    }
}
BENCHMARK(BM_DisplayRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
