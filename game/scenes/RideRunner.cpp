#include "game/scenes/RideRunner.h"

#include "engine/backend/Driver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/resources/SceneTable.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/scenes/RideSceneBuilder.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

RideRunner::RideRunner(int frameLimit, bool stopAtResults) : frameLimit_(frameLimit), stopAtResults_(stopAtResults) {}

void RideRunner::Begin() {
    cashEarnedBefore_ = PlayerProgress::totalCashEarned;
    crashesBefore_ = PlayerProgress::crashCount;
    // Straight into the ride, as the loading screen would after its load: a ride asked for from
    // the command line (and its input script, timed from start-up) has no use for the screen's
    // frames. Later loads (a restart, the way to the menu) go through it.
    SoundController::GetInstance()->StopAll(true, true);
    engine::SceneManager::LoadScene(Utility::RideSceneName(RideSettings::location, RideSettings::timeOfDay));
    stop_ = Look();
}

bool RideRunner::AfterFrame() {
    if (stop_ != RideStop::Running) return false;
    ++framesPlayed_;
    stop_ = Look();
    if (stop_ == RideStop::Running && frameLimit_ > 0 && framesPlayed_ >= frameLimit_) stop_ = EndedBy(RideStop::FrameLimit);
    return stop_ == RideStop::Running;
}

void RideRunner::RunEnded(bool framesRanOut) {
    if (stop_ == RideStop::Running) stop_ = EndedBy(framesRanOut ? RideStop::FrameLimit : RideStop::RunStopped);
}

RideStop RideRunner::EndedBy(RideStop cause) const {
    // Results that stayed up for someone watching: the ride ended there, whatever ended the run.
    return RideOutcome::resultsShown ? RideStop::Results : cause;
}

RideStop RideRunner::RunToEnd(engine::Driver& driver) {
    while (stop_ == RideStop::Running) {
        if (!driver.RunFrame()) {
            RunEnded(false);
            break;
        }
        AfterFrame();
    }
    return stop_;
}

RideStop RideRunner::Look() {
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (RideSceneBuilder::IsRideScene(scene.buildIndex())) {
        rideSceneSeen_ = true;
        return stopAtResults_ && RideOutcome::resultsShown ? RideStop::Results : RideStop::Running;
    }
    if (scene.buildIndex() == SceneTable::kLoadingSceneIndex) return RideStop::Running;
    if (!rideSceneSeen_) return RideStop::NoRideScene;
    sceneLeftFor_ = scene.name();
    return RideStop::LeftRide;
}

}  // namespace game
