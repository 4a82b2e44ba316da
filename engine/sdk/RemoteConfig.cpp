/*
 * Moves configuration values through three maps held in one static State: defaults set by the
 * caller, values brought by a fetch, and activated values, which win in a lookup. A fetch result
 * waits apart until Activate merges it, so a finished fetch alone does not alter what GetValue
 * returns. SetDefaults, Fetch and Activate report back through ServiceQueue after the scenario's
 * delays. StartRemoteConfig loads the activated values, and Activate writes them back to the
 * store.
 */
#include "engine/sdk/RemoteConfig.h"

#include <charconv>
#include <optional>

#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/ServiceStore.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "remoteConfig";
// How long a throttled fetch is refused.
constexpr double kThrottleSeconds = 3600.0;

struct State {
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> activated;
    // Fetched, not yet activated.
    std::optional<std::map<std::string, std::string>> fetched;
    FetchInfo info;
    // Empty until a fetch succeeds. Cache age is measured on this clock, while info.fetchTime
    // holds wall-clock time for the caller to read.
    std::optional<double> lastSuccessAt;  // unscaled clock
};

State& S() {
    static State state;
    return state;
}

std::string Text(const RemoteConfig::Default& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const long long* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&value)) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *d);
        return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    }
    return std::get<std::string>(value);
}

const char* OutcomeName(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Success: return "success";
        case FetchOutcome::Failure: return "failure";
        case FetchOutcome::Throttled: return "throttled";
        case FetchOutcome::Incomplete: return "incomplete";
    }
    return "failure";
}

// Writes the end of a fetch that was not answered from the cache into the state. Outcomes other
// than Success leave `fetched`, fetchTime and lastSuccessAt alone, so values from an earlier
// success can still be activated.
void Finish(FetchOutcome outcome, const std::map<std::string, std::string>& values) {
    State& s = S();
    FetchInfo& info = s.info;
    switch (outcome) {
        case FetchOutcome::Success:
            // Replaces a pending set whole: keys that only the earlier fetch had are dropped.
            s.fetched = values;
            s.lastSuccessAt = Time::realtimeAsDouble;
            info.lastFetchStatus = LastFetchStatus::Success;
            info.lastFetchFailureReason = FetchFailureReason::Invalid;
            info.fetchTime = Clock::UtcNow();
            break;
        case FetchOutcome::Throttled:
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Throttled;
            info.throttledEndTime = DateTime::FromUnixSeconds(Clock::UtcNow().ToUnixSeconds() + kThrottleSeconds,
                                                              DateTimeKind::Utc);
            break;
        case FetchOutcome::Failure:
        case FetchOutcome::Incomplete:
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Error;
            break;
    }
}

}  // namespace

void RemoteConfig::SetDefaults(const std::map<std::string, Default>& defaults, std::function<void()> onComplete) {
    CallRecord::Add(kService, "setDefaults", std::to_string(defaults.size()));
    for (const auto& [key, value] : defaults) S().defaults[key] = Text(value);
    ServiceQueue::After(Services::scenario().remoteConfig.defaultsDelay, [done = std::move(onComplete)] {
        CallRecord::Add(kService, "defaultsSet");
        if (done) done();
    });
}

void RemoteConfig::Fetch(double maxCacheAgeSeconds, std::function<void(bool)> onComplete) {
    const RemoteConfigScenario& rc = Services::scenario().remoteConfig;
    CallRecord::Add(kService, "fetch", "maxCacheAge " + Text(maxCacheAgeSeconds));
    State& s = S();
    // With a last success at 100 s and a maximum age of 60, a call at 150 (age 50) uses the cache
    // and one at 160 does not, since the comparison is strict. An age of 0 never uses it.
    const bool cached = s.lastSuccessAt && maxCacheAgeSeconds > 0.0 &&
                        Time::realtimeAsDouble - *s.lastSuccessAt < maxCacheAgeSeconds;
    FetchOutcome outcome = rc.fetch;
    // Order matters: being offline overrides the scenario's outcome, and a cached answer overrides
    // both, so it completes even without internet.
    if (!Reachability::InternetReachable()) outcome = FetchOutcome::Failure;
    if (cached) outcome = FetchOutcome::Success;
    std::map<std::string, std::string> values = cached ? s.fetched.value_or(std::map<std::string, std::string>{}) : rc.values;
    const LastFetchStatus before = s.info.lastFetchStatus;
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    // Outcome and values are captured by copy, so the answer is settled at the call and not when
    // the delay ends.
    ServiceQueue::After(cached ? 0.0 : rc.fetchDelay, [outcome, values, before, cached, done = std::move(onComplete)] {
        if (cached) {
            S().info.lastFetchStatus = before;  // answered from the last fetch: nothing new
        } else {
            Finish(outcome, values);
        }
        CallRecord::Add(kService, "fetched", cached ? "cached" : OutcomeName(outcome));
        if (done) done(outcome != FetchOutcome::Incomplete);
    });
}

FetchInfo RemoteConfig::Info() { return S().info; }

void RemoteConfig::Activate(std::function<void(bool)> onComplete) {
    CallRecord::Add(kService, "activate");
    ServiceQueue::After(Services::scenario().remoteConfig.activateDelay, [done = std::move(onComplete)] {
        State& s = S();
        bool changed = false;
        if (s.fetched) {
            // The fetched values over those in force before.
            for (const auto& [key, value] : *s.fetched) {
                const auto it = s.activated.find(key);
                // With {a:1, b:2} in force, fetching {b:3} gives {a:1, b:3} and reports a change;
                // fetching {b:2} reports none.
                if (it != s.activated.end() && it->second == value) continue;
                s.activated[key] = value;
                changed = true;
            }
            // Emptied so that a second Activate without a new fetch reports false.
            s.fetched.reset();
            ServiceStore::Write(StandInTexts::kRemoteConfigFile, s.activated);
        }
        CallRecord::Add(kService, "activated", changed ? "changed" : "unchanged");
        if (done) done(changed);
    });
}

ConfigValue RemoteConfig::GetValue(std::string_view key) {
    const State& s = S();
    const std::string k(key);
    if (const auto a = s.activated.find(k); a != s.activated.end()) return {a->second, ValueSource::Remote};
    if (const auto d = s.defaults.find(k); d != s.defaults.end()) return {d->second, ValueSource::Default};
    return {};
}

void detail::StartRemoteConfig() {
    const RemoteConfigScenario& rc = Services::scenario().remoteConfig;
    // A map in the scenario wins over the stored file, even when it is empty.
    S().activated = rc.activated ? *rc.activated : ServiceStore::Read(StandInTexts::kRemoteConfigFile);
}

void detail::ResetRemoteConfig() { S() = State{}; }

}  // namespace engine::sdk
