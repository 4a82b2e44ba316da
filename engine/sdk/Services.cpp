#include "engine/sdk/Services.h"

#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/StandInState.h"

namespace engine::sdk {

namespace {

struct Run {
    ServiceScenario scenario;
    ServiceMode mode = ServiceMode::Headless;
    std::string dataDir;
};

Run& R() {
    static Run run;
    return run;
}

void StartReachability(const ReachabilityScenario& r, ServiceMode mode) {
    if (r.initial || !r.changes.empty()) {
        Reachability::Follow(r.initial.value_or(NetworkReachability::ReachableViaLocalAreaNetwork), r.changes);
    } else if (mode == ServiceMode::Window) {
        Reachability::UseMachine();
    } else {
        Reachability::Fix(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
}

// The wall clock runs on with the unscaled clock from the scenario's start: a headless run's
// dates are the same in every run.
void StartClock(const ClockScenario& c, ServiceMode mode) {
    if (!c.start && mode == ServiceMode::Window) return;
    const double start = c.start.value_or(ClockScenario::kDefaultStart);
    const double offsetAtStart = Time::realtimeAsDouble;
    Clock::Set([start, offsetAtStart] { return start + (Time::realtimeAsDouble - offsetAtStart); },
               c.utcOffsetMinutes * 60);
}

}  // namespace

namespace {

void Begin(ServiceScenario scenario, ServiceMode mode, std::string dataDir) {
    ServiceQueue::Reset();
    detail::ResetAds();
    detail::ResetConsent();
    detail::ResetAnalytics();
    detail::ResetRemoteConfig();
    detail::ResetMessaging();
    detail::ResetPermissions();
    CallRecord::Clear();
    Run& r = R();
    r.scenario = std::move(scenario);
    r.mode = mode;
    r.dataDir = std::move(dataDir);
    StartReachability(r.scenario.reachability, mode);
    detail::StartConsent();
    detail::StartRemoteConfig();
    detail::StartMessaging();
    detail::StartPermissions();
}

}  // namespace

void Services::Start(ServiceScenario scenario, ServiceMode mode, std::string dataDir) {
    Begin(std::move(scenario), mode, std::move(dataDir));
    StartClock(R().scenario.clock, mode);
}

ServiceMode Services::mode() { return R().mode; }
const std::string& Services::dataDir() { return R().dataDir; }
ServiceScenario& Services::scenario() { return R().scenario; }

// As Start with the default scenario, headless and without a data folder, but leaving the wall
// clock to the application's reset.
void Services::Reset() { Begin({}, ServiceMode::Headless, {}); }

}  // namespace engine::sdk
