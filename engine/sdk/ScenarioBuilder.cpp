/*
 * Fills one ServiceScenario through setter calls that return the builder, so they can be chained.
 * Setters for single settings overwrite what an earlier call stored, while ReachabilityAt and
 * Message append to lists, and Format, Unit and RemoteValue set one map entry by key. Apart from
 * the start time, which is parsed, values are stored as given.
 */
#include "engine/sdk/ScenarioBuilder.h"

#include <stdexcept>

#include "engine/sdk/ScenarioFile.h"

namespace engine::sdk {

ScenarioBuilder& ScenarioBuilder::Reachable(NetworkReachability initial) {
    scenario_.reachability.initial = initial;
    return *this;
}

// Appends in call order without sorting by `at`, so a test lists its changes in the order it wants
// them kept.
ScenarioBuilder& ScenarioBuilder::ReachabilityAt(double at, NetworkReachability value) {
    scenario_.reachability.changes.push_back({at, value});
    return *this;
}

ScenarioBuilder& ScenarioBuilder::ClockStart(const std::string& localTime, int utcOffsetMinutes) {
    // Parsed before anything is stored, so a refused text throws and leaves the scenario as it
    // was.
    const auto start = ScenarioFile::ParseLocalTime(localTime, utcOffsetMinutes);
    if (!start) throw std::invalid_argument("not a time as YYYY-MM-DDTHH:MM:SS: " + localTime);
    scenario_.clock.start = start;
    scenario_.clock.utcOffsetMinutes = utcOffsetMinutes;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::AdsInitialisation(double delay, bool withStatus) {
    scenario_.ads.initDelay = delay;
    scenario_.ads.initWithStatus = withStatus;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Adapters(std::vector<AdapterScenario> adapters) {
    scenario_.ads.adapters = std::move(adapters);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Format(AdFormat format, AdBehaviour behaviour) {
    // Replaces the whole behaviour of the format; fields set by an earlier call are not merged in.
    scenario_.ads.formats[format] = std::move(behaviour);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Unit(const std::string& unitId, AdBehaviour behaviour) {
    scenario_.ads.units[unitId] = std::move(behaviour);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::ConsentRequired(bool required) {
    scenario_.consent.required = required;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::ConsentUpdate(double delay, std::string error) {
    scenario_.consent.updateDelay = delay;
    // The default empty text also clears an error set by an earlier call.
    scenario_.consent.updateError = std::move(error);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::ConsentForm(ConsentAnswer answer, double delay, std::string error) {
    scenario_.consent.answer = answer;
    scenario_.consent.formDelay = delay;
    scenario_.consent.formError = std::move(error);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::EarlierConsent(ConsentAnswer answer) {
    scenario_.consent.earlierAnswer = answer;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Dependencies(DependencyStatus status, double delay) {
    scenario_.appAnalytics.dependencies = status;
    scenario_.appAnalytics.checkDelay = delay;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Fetch(FetchOutcome outcome, double delay) {
    scenario_.remoteConfig.fetch = outcome;
    scenario_.remoteConfig.fetchDelay = delay;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::RemoteValue(const std::string& key, const std::string& text) {
    // A repeated key keeps the last text.
    scenario_.remoteConfig.values[key] = text;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::ActivatedValues(std::map<std::string, std::string> values) {
    // Makes the optional present even for an empty map, and StartRemoteConfig then takes that map
    // instead of the stored file. This lets a test begin with nothing activated.
    scenario_.remoteConfig.activated = std::move(values);
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Token(std::string token, double delay) {
    scenario_.messaging.token = std::move(token);
    scenario_.messaging.tokenDelay = delay;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::Message(double at, std::string from, std::map<std::string, std::string> data) {
    scenario_.messaging.messages.push_back({at, std::move(from), std::move(data)});
    return *this;
}

ScenarioBuilder& ScenarioBuilder::PermissionGranted(bool granted) {
    scenario_.permission.granted = granted;
    return *this;
}

ScenarioBuilder& ScenarioBuilder::PermissionAnswered(PermissionAnswer answer, double delay) {
    scenario_.permission.answer = answer;
    scenario_.permission.answerDelay = delay;
    return *this;
}

}  // namespace engine::sdk
