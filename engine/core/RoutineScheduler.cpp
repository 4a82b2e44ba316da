/*
 * Runs the coroutines that components start and resumes them as their waits end. Start moves the
 * coroutine frame from the Routine into an entry and runs the body to its first wait; RunDue later
 * has Advance test each wait and resume the body. The entry then owns the frame, so ending a
 * routine means destroying the frame and clearing the handle. A stop that arrives while the body
 * is running only sets a flag, which Start or RunDue acts on once control is back.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine::detail {

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

void RoutineScheduler::ReportError(Routine::Handle h) {
    auto& p = h.promise();
    if (!p.error) return;
    try {
        std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
        Log::Exception(std::string("A timed sequence threw: ") + e.what());
    } catch (...) {
        Log::Exception("A timed sequence threw an unknown exception");
    }
    p.error = nullptr;
}

// The frame test comes before the clock test: a wait with suspendFrame 10 whose end time is
// already reached still returns false in frame 10 and resumes in frame 11.
bool RoutineScheduler::Advance(Routine::Handle h) {
    auto& p = h.promise();
    const int frame = Time::frameCount;
    switch (p.wait) {
        case Routine::WaitKind::None: break;
        case Routine::WaitKind::NextFrame:
            if (frame <= p.suspendFrame) return false;
            break;
        case Routine::WaitKind::GameSeconds:
            if (frame <= p.suspendFrame || !TimeReached(Time::timeAsDouble, p.until)) return false;
            break;
        case Routine::WaitKind::RealSeconds:
            if (frame <= p.suspendFrame || !TimeReached(Time::realtimeAsDouble, p.until)) return false;
            break;
        case Routine::WaitKind::Until: {
            if (frame <= p.suspendFrame) return false;
            bool ready = true;
            try {
                ready = !p.condition || p.condition();
            } catch (...) {
                // The body is not resumed to see this exception. It is kept in the promise for the
                // caller to log, and returning true ends the routine at its wait.
                p.error = std::current_exception();
                return true;
            }
            if (!ready) return false;
            break;
        }
        case Routine::WaitKind::Child: {
            // Nested children advance by recursion. A child's exception is logged here and goes no
            // further, so the parent continues as after a normal end. The handle is cleared
            // because the parent's promise destroys whatever child it still holds.
            if (!Advance(p.child)) return false;
            ReportError(p.child);
            p.child.destroy();
            p.child = {};
            break;
        }
    }
    // Cleared before the resume because the body records its next wait in this same promise while
    // it runs; clearing afterwards would erase that wait.
    p.wait = Routine::WaitKind::None;
    p.condition = nullptr;
    h.resume();
    return h.done() || p.error != nullptr;
}

void RoutineScheduler::End(Entry& e) {
    e.stopRequested = true;
    if (e.running) return;
    // Set before the destroy, so that a local's destructor calling StopAll passes over this entry
    // instead of destroying the frame twice.
    e.finished = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    Object* obj = owner->gameObject();
    if (owner->isDestroyRequested() || obj == nullptr || !obj->activeInHierarchy()) {
        Log::Warning("A timed sequence could not start: the object '" + (obj ? obj->name() : std::string("?")) +
                     "' is inactive or being destroyed");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = routine.Release();
    Entry* e = entry.get();
    routines_.push_back(std::move(entry));
    e->running = true;
    {
        Lifecycle::CallbackScope scope;
        e->handle.resume();
    }
    e->running = false;
    if (e->handle.done() || e->handle.promise().error) {
        ReportError(e->handle);
        e->finished = true;
    }
    if (e->stopRequested) e->finished = true;
    if (e->finished && e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    // The id is returned even if the body has already ended; stopping it later finds no unfinished
    // entry and does nothing.
    return RoutineHandle{e->id};
}

// The stop functions walk by index: destroying a coroutine frame runs its locals' destructors,
// which may start routines.
void RoutineScheduler::Stop(const Component* owner, RoutineHandle h) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry* e = routines_[i].get();
        if (e->id == h.id && e->owner == owner && !e->finished) End(*e);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry* e = routines_[i].get();
        if (e->owner == owner && !e->finished) End(*e);
    }
}

int RoutineScheduler::RunningCount(const Component* owner) const {
    int n = 0;
    for (const auto& e : routines_) n += (e->owner == owner && !e->finished) ? 1 : 0;
    return n;
}

// With a null owner the entries cannot match a later component that happens to be allocated at the
// same address.
void RoutineScheduler::Orphan(const Component* owner) {
    for (auto& e : routines_)
        if (e->owner == owner) e->owner = nullptr;
}

void RoutineScheduler::RunDue() {
    // Routines started during this pass are appended and seen by index; their waits began this
    // frame, so they do not resume until the next one.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry* e = routines_[i].get();
        if (e->finished || e->stopRequested) continue;
        // Also covers a WaitUntil condition: if it stops its own routine, End leaves the frame
        // alone and the check below destroys it.
        e->running = true;
        const bool done = Advance(e->handle);
        e->running = false;
        if (done) ReportError(e->handle);
        if (done || e->stopRequested) {
            e->finished = true;
            e->handle.destroy();
            e->handle = {};
        }
    }
    // Erasing inside the loop would shift the indexes and skip entries.
    DropFinished();
}

void RoutineScheduler::DropFinished() {
    std::erase_if(routines_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

void RoutineScheduler::Reset() {
    // By index: a coroutine frame's locals may start routines as they go.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry* e = routines_[i].get();
        if (e->handle) e->handle.destroy();
        e->handle = {};
    }
    routines_.clear();
}

}  // namespace engine::detail
