#include "game/scenes/RideRunner.h"

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/resources/SceneTable.h"
#include "game/ride/RideOutcome.h"
#include "game/scenes/RideSceneBuilder.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Utility.h"

namespace game {

RideRunner::RideRunner(int frameLimit, float frameSeconds) : frameLimit_(frameLimit), frameSeconds_(frameSeconds) {}

void RideRunner::Begin() {
    cashEarnedBefore_ = PlayerProgress::totalCashEarned;
    crashesBefore_ = PlayerProgress::crashCount;
    if (frameSeconds_ <= 0.0f) frameSeconds_ = engine::HeadlessDriver::DefaultFrameTime();
    Utility::ReloadRideScene();
    stop_ = Look();
}

bool RideRunner::StepFrame() {
    if (stop_ != RideStop::Running) return false;
    if (framesPlayed_ >= frameLimit_) {
        stop_ = RideStop::FrameLimit;
        return false;
    }
    engine::HeadlessDriver::Step(frameSeconds_);
    ++framesPlayed_;
    stop_ = Look();
    if (stop_ == RideStop::Running && framesPlayed_ >= frameLimit_) stop_ = RideStop::FrameLimit;
    return stop_ == RideStop::Running;
}

RideStop RideRunner::RunToEnd() {
    while (StepFrame()) {
    }
    return stop_;
}

RideStop RideRunner::Look() {
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (RideSceneBuilder::IsRideScene(scene.buildIndex())) {
        rideSceneSeen_ = true;
        return RideOutcome::resultsShown ? RideStop::Results : RideStop::Running;
    }
    if (scene.buildIndex() == SceneTable::kLoadingSceneIndex) return RideStop::Running;
    if (!rideSceneSeen_) return RideStop::NoRideScene;
    sceneLeftFor_ = scene.name();
    return RideStop::LeftRide;
}

}  // namespace game
