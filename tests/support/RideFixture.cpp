/*
 * Stages a ride in the launched game so that tests can drive it frame by frame. SetUp and Relaunch
 * both go through Prepare, which opens up the log, removes the first screen and makes the
 * templates; StartRide then builds the spawner and the rules from them, and LeaveRide takes that
 * ride apart again. The refs rules and bike tie the steps together: StartRide fills them, the
 * riding helpers write through them without a null check, and LeaveRide empties them. What a
 * helper sets takes effect in the frames that Step plays afterwards.
 */
#include "tests/support/RideFixture.h"

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/menus/startup/Init.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/BikeManager.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"

namespace testsupport {

using namespace game;

void RideFixture::SetUp() {
    GameFixture::SetUp();
    Launch();
    Prepare();
}

void RideFixture::Relaunch() {
    Quit();
    Launch();
    Prepare();
}

void RideFixture::Prepare() {
    // From its first frame the services' manager lets only errors through the log; the ride's
    // tests read every line the ride writes, warnings included.
    engine::Log::filterLogType = engine::LogType::Log;
    // The ride is set up in the first scene: its first screen goes, as it goes when a ride starts
    // from the command line, so that it does not bring the menu in meanwhile.
    if (game::Init* screen = engine::Object::FindFirstObjectOfType<game::Init>()) {
        engine::Object::Destroy(screen->gameObject());
    }
    engine::Log::echoToStderr = false;
    logId_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Warning) errors.push_back(text);
    });
    // The first-ride controls help (which stops time until it is closed) counts as seen.
    engine::PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, 1);
    RegisterBikeTemplates();
    // Copies are later recognised by the names of these two objects and told from them by being
    // active, so the templates have to stay inactive.
    gateTemplate = engine::Object::Create("CheckpointGate");
    gateTemplate->SetActive(false);
    finishTemplate = engine::Object::Create("FinishLine");
    finishTemplate->SetActive(false);
}

void RideFixture::TearDown() {
    // The log callback holds this fixture's address, so it goes before the base class tears down
    // the rest.
    engine::Log::Unsubscribe(logId_);
    GameFixture::TearDown();
}

void RideFixture::RegisterBikeTemplates(bool liveBike) {
    for (const auto& entry : BikeManager::GetInstance()->motorProperties) {
        if (!entry) continue;
        // The flag is captured by value because the callback is kept after this call has returned.
        engine::Templates::Register(std::string(RideTexts::kBikeTemplateFolder) + entry->templateName,
                                    [liveBike](engine::Object& root) {
                                        root.SetTag(RideTexts::kPlayerTag);
                                        root.SetLayer(kBikeBodyLayer);
                                        root.AddComponent<BikeController>()->SetEnabled(liveBike);
                                    });
    }
}

RoadBlock RideFixture::OneWayBlock() { return RoadBlock{RideTexts::kRoadBlockOneWay, {1.5f, 4.5f, 7.5f}, 3.0f, false, {}}; }

RoadBlock RideFixture::TwoWayBlock() {
    return RoadBlock{RideTexts::kRoadBlockTwoWay, {1.5f, 4.5f}, 3.0f, true, {-1.5f, -4.5f}};
}

// Edits the selected level in place and returns a reference to it, so a test can go on to change
// other fields. Both distance fields are written so that they agree: 1.5 km also sets 1500 m.
Level& RideFixture::SelectCareerLevel(int index, MissionObjective objective, float km, int duration, int targetCount,
                                      int cpCount, int cpTimeIncrement, int timeForGold) {
    Levels* levels = Levels::GetInstance();
    levels->selectedMissionIndex = index;
    Level& level = levels->GetSelectedLevel();
    level.missionType = objective;
    level.totalDistanceInKm = km;
    level.totalDistanceInMeters = km * 1000.0f;
    level.duration = duration;
    level.targetCount = targetCount;
    level.cpCount = cpCount;
    level.cpTimeIncrement = cpTimeIncrement;
    level.timeForGold = timeForGold;
    return level;
}

// The mode and the spawner with its road block are in place before the rules wake. The returned
// pointer is the one the ref holds, so it must not be used after LeaveRide.
PlayManager* RideFixture::StartRide(Mode mode, bool playFirstFrame) {
    if (rules) LeaveRide();
    RideSettings::mode = mode;
    engine::Object* traffic = engine::Object::Create("Traffic");
    traffic->AddComponent<TransportCorporation>()->roadBlock = roadBlock;
    // Set up inactive, so that the templates are in place when the rules wake.
    engine::Object* referee = engine::Object::Create("Rules");
    referee->SetActive(false);
    rules = referee->AddComponent<PlayManager>();
    rules->checkPointTemplate = gateTemplate;
    rules->finishLineTemplate = finishTemplate;
    referee->SetActive(true);
    // The rules spawn the bike when they wake, so it can only be read after the activation.
    bike = rules->playerBike;
    if (playFirstFrame) Step();
    return rules.Get();
}

// Parts of the ride that are already gone are skipped. The destroyed objects leave the scene in
// the frame played at the end, not while the loop walks the scene's list.
void RideFixture::LeaveRide() {
    const auto destroy = [](engine::Component* c) {
        if (c) engine::Object::Destroy(c->gameObject());
    };
    destroy(rules.Get());
    destroy(bike.Get());
    destroy(TransportCorporation::CachedInstance());
    destroy(GameUI::CachedInstance());
    for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
        // The active check spares the two templates, which share their names with the copies and
        // are needed by the next ride.
        const bool copy = object->activeSelf() && gateTemplate && finishTemplate &&
                          (object->name() == gateTemplate->name() || object->name() == finishTemplate->name());
        if (copy) engine::Object::Destroy(object.get());
    }
    // Empty refs tell the next StartRide that there is no ride to leave.
    rules.Reset();
    bike.Reset();
    Step();
}

std::vector<engine::Vector3> RideFixture::CopiesOf(const engine::Ref<engine::Object>& template_) {
    const engine::Object* original = template_.Get();
    std::vector<engine::Vector3> positions;
    for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
        // A copy whose removal was requested stays in the scene's list until a frame removes it,
        // so it is left out here.
        if (object.get() == original || !object->activeInHierarchy() || object->isDestroyRequested()) continue;
        if (object->name() == original->name()) positions.push_back(object->transform().position());
    }
    return positions;
}

void RideFixture::EndCountdown() { rules->isOnFirstCountdown = false; }

// The speed field times speedFactor gives km/h, hence the division. Lane and wheelie are written
// on each call, so Ride(60) also resets both.
void RideFixture::Ride(float kmh, bool oppositeLane, bool wheeling) {
    bike->curSpeed = kmh / RideSettings::speedFactor;
    bike->isOnOppositeLane = oppositeLane;
    bike->wheelieState = wheeling ? WheelieState::Wheeling : WheelieState::Charging;
}

void RideFixture::PlaceBikeAt(float z) {
    engine::Vector3 p = bike->transform().position();
    p.z = z;
    bike->transform().SetPosition(p);
}

// Step(50) plays one second of game time.
void RideFixture::Step(int steps) { engine::HeadlessDriver::RunFrames(steps, 0.02f); }

}  // namespace testsupport
