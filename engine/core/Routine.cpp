/*
 * Suspends routines by noting on the waiting routine's promise what it waits for, the frame it
 * stopped in and, for timed waits, the clock value to reach. Awaiting another routine runs that
 * one first.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.resume();
    // A child that ends or fails during this first run never gets linked to the parent, so its
    // frame is destroyed here.
    if (child.done() || child.promise().error) {
        detail::RoutineScheduler::ReportError(child);
        child.destroy();
        return false;  // the caller goes on at once
    }
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    p.child = child;
    p.suspendFrame = Time::frameCount;
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::GameSeconds;
    p.suspendFrame = Time::frameCount;
    p.until = Time::timeAsDouble + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::RealSeconds;
    p.suspendFrame = Time::frameCount;
    p.until = Time::realtimeAsDouble + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::NextFrame;
    p.suspendFrame = Time::frameCount;
}

// Nothing is tested here; the condition moves into the promise, so this awaiter no longer holds it
// afterwards.
void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = Routine::WaitKind::Until;
    p.suspendFrame = Time::frameCount;
    p.condition = std::move(condition);
}

}  // namespace engine
