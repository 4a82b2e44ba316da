/*
 * Keeps service answers in one unsorted list until DeliverDue runs those whose time has come,
 * earliest first. After turns a delay into a clock time for At, whose id is what Cancel takes.
 * There is no lock, so calls belong on the main thread.
 */
#include "engine/sdk/ServiceQueue.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::sdk {

namespace {

struct Entry {
    double due;
    std::uint64_t id;  // also the queueing order
    std::function<void()> work;
};

struct Queue {
    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

}  // namespace

std::uint64_t ServiceQueue::At(double atSeconds, std::function<void()> work) {
    // A NaN due time compares false with every other and would break the sort in DeliverDue, so it
    // becomes now.
    if (std::isnan(atSeconds)) atSeconds = Time::realtimeAsDouble;
    Queue& q = Q();
    q.entries.push_back({atSeconds, ++q.nextId, std::move(work)});
    return q.nextId;
}

std::uint64_t ServiceQueue::After(double delaySeconds, std::function<void()> work) {
    const double delay = std::isnan(delaySeconds) || delaySeconds < 0.0 ? 0.0 : delaySeconds;
    return At(Time::realtimeAsDouble + delay, std::move(work));
}

void ServiceQueue::Cancel(std::uint64_t id) {
    std::erase_if(Q().entries, [id](const Entry& e) { return e.id == id; });
}

int ServiceQueue::Pending() { return static_cast<int>(Q().entries.size()); }

void ServiceQueue::DeliverDue() {
    Queue& q = Q();
    const double now = Time::realtimeAsDouble;
    const std::uint64_t queuedBefore = q.nextId;
    // These are copies, gathered before any work runs, so what that work queues waits for a later
    // call even with delay 0.
    std::vector<Entry> due;
    for (const Entry& e : q.entries)
        if (e.id <= queuedBefore && detail::TimeReached(now, e.due)) due.push_back(e);
    if (due.empty()) return;
    // Due 2.0 with id 5, 1.5 with id 7 and 2.0 with id 3 run as 7, 3, 5.
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    for (const Entry& d : due) {
        // Gone already when an earlier answer cancelled it (or a reset dropped it).
        const auto it = std::find_if(q.entries.begin(), q.entries.end(), [&d](const Entry& e) { return e.id == d.id; });
        if (it == q.entries.end()) continue;
        // Moved out and erased before the call, because work may change the list and leave `it`
        // dangling.
        std::function<void()> work = std::move(it->work);
        q.entries.erase(it);
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Log::Exception(std::string("A service answer threw: ") + e.what());
        } catch (...) {
            Log::Exception("A service answer threw");
        }
    }
}

// nextId runs on, so an id kept from before the reset cannot cancel a newer entry.
void ServiceQueue::Reset() { Q().entries.clear(); }

}  // namespace engine::sdk
