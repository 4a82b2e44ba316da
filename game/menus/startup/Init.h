#pragma once
// The first screen after launch: it loads the menu scene in the background and holds it back
// until the start-up interstitial has had its chance and the online services are ready, or until
// a wait limit runs out, with a progress bar meanwhile.
//
// Each frame of the wait (InitLoadRoutine), in this order:
//   1. the load is done, or the limit is reached: bar full, activation allowed, the wait ends;
//   2. offline, the splash counts as done; online, once the advertisement service and the
//      services are ready, the limit becomes the remote wait time and the splash interstitial is
//      asked for once (when its switch is on; nothing shown counts as done);
//   3. while consent allows advertisements, or offline, or once consent gathering has ended
//      without it, the frame time counts and the bar and label follow it;
//   4. splash done and services ready: bar full, the finished text, activation allowed (the next
//      frame ends the wait through step 1).
// A limit that is not a positive number of seconds (0, negative, NaN) counts as 20 s.
// Works in: Awake (marks the launch as fresh), Start (the wait), OnDestroy (gives up a load still
// waiting when the screen goes first, as when a ride starts straight from the command line).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace game {

class Init : public engine::Component {
public:
    static constexpr float kDefaultLoadTimeLimit = 20.0f;

    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> loadPercentage;
    float loadTimeLimit = kDefaultLoadTimeLimit;
    std::shared_ptr<engine::AsyncOperation> menuSceneLoad;
    bool splashAdRequested = false;

    // The wait limit for a wait time in seconds: the time itself when positive, else 20 s.
    static float WaitLimitFor(double seconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitLoadRoutine();
    // Bar and label at this share of the limit.
    void ShowProgress(float elapsed);
    void ShowFinished();
};

}  // namespace game
