#pragma once
// When the stand-ins of the mobile services answer: every completion and event is queued here
// with a delay in seconds of the engine's unscaled clock (Time::realtimeAsDouble, which the
// headless driver steps), and runs on the main thread at the start of the first frame at or
// after it (the frame's first phase, after the input). So answers arrive at time scale 0, never
// inside the call that asked for them, in the order they fall due (ties: the order they were
// queued), and a headless run gets them on the same frames every time. Nothing here reads the
// wall clock.
#include <cstdint>
#include <functional>

namespace engine::sdk {

class ServiceQueue {
public:
    // Queues `work` to run `delaySeconds` from now (the start of this frame); negative and NaN
    // delays count as 0, which is the next frame. Returns an id for Cancel.
    static std::uint64_t After(double delaySeconds, std::function<void()> work);
    // Queues `work` at `atSeconds` on the unscaled clock (from the start of the run).
    static std::uint64_t At(double atSeconds, std::function<void()> work);
    static void Cancel(std::uint64_t id);
    // Entries waiting.
    static int Pending();

    // Runs the entries due by now; those queued meanwhile wait for a later frame (the services
    // module, at the start of every frame).
    static void DeliverDue();
    static void Reset();
};

}  // namespace engine::sdk
