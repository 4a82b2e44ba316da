#pragma once
// The start-up object: lives on an object of the first scene that survives every scene change,
// runs the start-up sequence once, fixes the frame rate, marks the launch as fresh and keeps the
// game's frame clock (a step that goes on while the game is paused).
#include "engine/core/Component.h"

namespace game {

class StartManager : public engine::Component {
public:
    // Real time between the last two frames, independent of the time scale.
    static inline float frameRealDelta = 0.0f;
    // Set once the start-up sequence has run in this application run.
    static inline bool gameInitialized = false;

    // While paused: the real frame time capped at 0.1 s; otherwise the engine's scaled frame time.
    static float GetDeltaTime();

    // The start-up object of this run (null before the first one is created).
    static StartManager* Current();

    // Puts the static fields back to their defaults (tests).
    static void ResetToClassDefaults();

    // Run before other components of the first scene: its loaders fill the state they read.
    int ExecutionOrder() const override { return -1000; }

    float lastRealTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
