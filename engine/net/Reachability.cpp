/*
 * Answers how the device is connected from one of three sources, chosen by UseMachine, Fix or
 * Follow and kept in one state for the whole process. Each of these replaces the entire state, so
 * nothing of the earlier source, its timeline or its cached look at the machine carries over.
 * Current then works out the answer at the time of the call.
 */
#include "engine/net/Reachability.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/net/MachineNetwork.h"

namespace engine {

namespace {

enum class Source { Machine, Fixed, Timeline };

// The defaults are themselves a setting, Fixed at the local network, which is what Reset and a
// first call to Current without any setup rely on.
struct State {
    Source source = Source::Fixed;
    NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<Reachability::Change> changes;  // by time
    // The machine's last answer and when it was looked at.
    bool looked = false;
    double lookedAt = 0.0;
    NetworkReachability machine = NetworkReachability::NotReachable;
};

State& S() {
    static State state;
    return state;
}

constexpr double kMachineLookInterval = 1.0;

}  // namespace

NetworkReachability Reachability::Current() {
    State& s = S();
    switch (s.source) {
        case Source::Fixed: return s.value;
        case Source::Timeline: {
            NetworkReachability v = s.value;
            // The last change already reached wins. With a local start, none at 5 and carrier at
            // 8, time 6 gives none. Stopping at the first change still ahead relies on the order
            // Follow sorted them into.
            for (const Change& c : s.changes) {
                if (!detail::TimeReached(Time::realtimeAsDouble, c.at)) break;
                v = c.value;
            }
            return v;
        }
        case Source::Machine:
            // Looks again on the first call, after a full interval, or when the clock reads
            // earlier than the last look. Without that last test, a clock set back would keep the
            // old answer until it caught up: looked at 50, restarted at 0, it would hold until 51.
            if (!s.looked || Time::realtimeAsDouble - s.lookedAt >= kMachineLookInterval ||
                Time::realtimeAsDouble < s.lookedAt) {
                s.machine = MachineNetwork::HasDefaultRoute() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                              : NetworkReachability::NotReachable;
                s.looked = true;
                s.lookedAt = Time::realtimeAsDouble;
            }
            return s.machine;
    }
    return s.value;
}

void Reachability::UseMachine() {
    S() = State{};
    S().source = Source::Machine;
}

void Reachability::Fix(NetworkReachability value) {
    S() = State{};
    S().value = value;
}

void Reachability::Follow(NetworkReachability initial, std::vector<Change> changes) {
    // A stable sort keeps changes with equal times in the order given, so the later one in the
    // list takes effect.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.at < b.at; });
    S() = State{};
    S().source = Source::Timeline;
    S().value = initial;
    S().changes = std::move(changes);
}

std::string_view Reachability::Name(NetworkReachability value) {
    switch (value) {
        case NetworkReachability::NotReachable: return "none";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "local";
    }
    return "none";
}

// Compares against Name, so the spellings live in one place. The match is exact, case included;
// anything else gives nullopt.
std::optional<NetworkReachability> Reachability::FromName(std::string_view name) {
    for (auto v : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork})
        if (Name(v) == name) return v;
    return std::nullopt;
}

void Reachability::Reset() { S() = State{}; }

}  // namespace engine
