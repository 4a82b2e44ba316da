/*
 * Keeps the request configuration and the initialised flag, and records the calls that change
 * settings. Initialize works out its result from the scenario at once but hands it over later, in
 * a queued action that sets the flag, records the completion and then calls back. A callback that
 * asks initialized() therefore sees the updated value.
 */
#include "engine/sdk/MobileAds.h"

#include <string>

#include "engine/sdk/AdPanel.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "ads";

struct State {
    RequestConfiguration configuration;
    bool initialized = false;
};

State& S() {
    static State state;
    return state;
}

// Joins with commas: "a" and "b" give "a,b", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}

}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    S().configuration = configuration;
    CallRecord::Add(kService, "requestConfiguration", Joined(configuration.testDeviceIds));
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
    CallRecord::Add(kService, "appPauseOnBackground", pause ? "true" : "false");
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    CallRecord::Add(kService, "eventsOnMainThread", onMainThread ? "true" : "false");
}

void MobileAds::Initialize(std::function<void(const InitializationStatus*)> onComplete) {
    CallRecord::Add(kService, "initialize");
    const AdsScenario& ads = Services::scenario().ads;
    // Left empty for a completion without status, which differs from a status that lists no
    // adapters. Adapters are keyed by name, so a repeated name keeps the last entry.
    std::optional<InitializationStatus> status;
    if (ads.initWithStatus) {
        status.emplace();
        for (const AdapterScenario& a : ads.adapters)
            status->adapters[a.name] = {a.ready ? AdapterStatus::State::Ready : AdapterStatus::State::NotReady,
                                        a.description, 0};
    }
    ServiceQueue::After(ads.initDelay, [status, done = std::move(onComplete)] {
        // Once true it stays true: a later completion without a status does not undo an earlier
        // one with it.
        S().initialized = status.has_value() || S().initialized;
        CallRecord::Add(kService, "initialized", status ? "with status" : "without status");
        // The pointer leads into the queued action's own copy, so a callback that wants the status
        // afterwards must copy it.
        if (done) done(status ? &*status : nullptr);
    });
}

bool MobileAds::initialized() { return S().initialized; }
const RequestConfiguration& MobileAds::requestConfiguration() { return S().configuration; }

// Banners are tracked by BannerView, not in State, so they have to be forgotten separately.
void detail::ResetAds() {
    S() = State{};
    BannerView::ForgetAll();
}

}  // namespace engine::sdk
