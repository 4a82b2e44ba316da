#pragma once
// The timed-sequence scheduler: routines started by components, resumed once per frame (after
// Update) when their waits are over, in start order. Internal to the engine; components go
// through StartRoutine / StopRoutine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class Component;
}

namespace engine::detail {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const Component* owner, RoutineHandle handle);
    void StopAll(const Component* owner);
    int RunningCount(const Component* owner) const;
    // The owner is gone: its (stopped) entries keep no pointer to it.
    void Orphan(const Component* owner);

    // Resumes every routine whose wait is over (the frame's timed-sequence phase).
    void RunDue();
    // Forgets the entries of routines that have ended.
    void DropFinished();
    // Ends every routine without resuming it.
    void Reset();

    // Resumes a routine if its wait is over; true when it has ended.
    static bool Advance(Routine::Handle handle);
    // Logs the exception a routine ended with, if any.
    static void ReportError(Routine::Handle handle);

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine::Handle handle;
        bool stopRequested = false;
        bool running = false;
        bool finished = false;
    };
    // Ends a routine that is not running now; one that is ends at its next suspension point.
    static void End(Entry& e);

    std::vector<std::unique_ptr<Entry>> routines_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::detail
