#pragma once
// The frame loop: frame hooks, work posted from other threads, the fixed-step accumulator and
// the frame itself (the order is documented in FrameLoop.cpp). Internal to the engine; game
// code goes through Engine.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Module.h"

namespace engine::detail {

class FrameLoop {
public:
    static FrameLoop& Get();

    void Frame(float realDeltaSeconds, bool drawn);
    bool InFrame() const { return inFrame_; }
    bool FrameDrawn() const { return drawn_; }

    int AddHook(FramePhase phase, std::function<void()> callback);
    void RemoveHook(int id);
    // Safe from any thread.
    void Post(std::function<void()> work);

    // Leaves the frame (for a reset that runs from inside one).
    void LeaveFrame() { inFrame_ = false; }
    // Forgets hooks, posted work and the fixed-step accumulator.
    void Reset();

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };

    FrameLoop() = default;
    void RunHooks(FramePhase phase);
    void DeliverPosted();
    // The fixed steps this frame's game time is due, each with its phases; returns their count.
    int RunFixedSteps(double scaledDt);

    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool drawn_ = true;
};

}  // namespace engine::detail
