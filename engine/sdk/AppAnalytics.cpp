/*
 * Records analytics calls and writes events and user properties as lines to a file. The calls that
 * ask for something are added to CallRecord first; events and properties then go through Send,
 * which checks the shared collection switch. The dependency check answers later through
 * ServiceQueue, with the status the scenario held when it was asked.
 */
#include "engine/sdk/AppAnalytics.h"

#include "engine/sdk/CallRecord.h"
#include "engine/sdk/EventLines.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "appAnalytics";

struct State {
    bool collection = true;
    bool defaultApp = false;
};

State& S() {
    static State state;
    return state;
}

// Text for the call record only; std::to_string gives a double six decimals, so 1.5 under "price"
// becomes "price=1.500000".
std::string ParameterText(const AnalyticsParameter& p) {
    if (const auto* s = std::get_if<std::string>(&p.value)) return p.name + "=" + *s;
    if (const auto* i = std::get_if<long long>(&p.value)) return p.name + "=" + std::to_string(*i);
    return p.name + "=" + std::to_string(std::get<double>(p.value));
}

// The one place that tests the switch: with collection off no line is written, yet the callers
// have already recorded the call.
void Send(std::string_view kind, const EventLines::Fields& fields, const EventLines::Fields* parameters = nullptr) {
    if (S().collection) EventLines::Write(StandInTexts::kAppAnalyticsFile, kind, fields, parameters);
}

}  // namespace

void AppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) {
    CallRecord::Add(kService, "checkDependencies");
    const AppAnalyticsScenario& a = Services::scenario().appAnalytics;
    const DependencyStatus status = a.dependencies;
    // The status is copied into the closure, so a scenario changed during the delay does not alter
    // this answer. An empty callback is skipped, though the result is still recorded.
    ServiceQueue::After(a.checkDelay, [status, done = std::move(onComplete)] {
        CallRecord::Add(kService, "dependencies", std::string(StatusName(status)));
        if (done) done(status);
    });
}

std::string_view AppAnalytics::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "available";
        case DependencyStatus::UnavailableMissing: return "missing";
        case DependencyStatus::UnavailableUpdating: return "updating";
        case DependencyStatus::UnavailableOther: return "other";
    }
    return "other";
}

void AppAnalytics::CreateDefaultApp() {
    CallRecord::Add(kService, "defaultApp");
    S().defaultApp = true;
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    CallRecord::Add(kService, "collection", enabled ? "on" : "off");
    S().collection = enabled;
}

void AppAnalytics::LogEvent(std::string_view name) {
    CallRecord::Add(kService, "event", std::string(name));
    Send("event", {{"name", std::string(name)}});
}

void AppAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string detail(name);
    EventLines::Fields fields;
    for (const AnalyticsParameter& p : parameters) {
        detail += " " + ParameterText(p);
        // Hands each value over in its own type, not as the text built above.
        std::visit([&fields, &p](const auto& v) { fields.emplace_back(p.name, v); }, p.value);
    }
    CallRecord::Add(kService, "event", detail);
    Send("event", {{"name", std::string(name)}}, &fields);
}

void AppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    CallRecord::Add(kService, "userProperty", std::string(name) + "=" + std::string(value));
    Send("userProperty", {{"name", std::string(name)}, {"value", std::string(value)}});
}

bool AppAnalytics::collectionEnabled() { return S().collection; }
bool AppAnalytics::defaultAppCreated() { return S().defaultApp; }

// Puts collection back on and forgets the default app, then resets game analytics too.
void detail::ResetAnalytics() {
    S() = State{};
    ResetGameAnalytics();
}

}  // namespace engine::sdk
