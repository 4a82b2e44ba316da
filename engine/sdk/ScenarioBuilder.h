/*
 * Collects scenario settings through chained setters, each returning the same builder, and hands
 * the result out by reference through Build or by copy through the conversion. Default arguments
 * are stored like given ones, so a later call that omits an argument resets that setting:
 * Fetch(outcome) puts the fetch delay back to 0.5.
 */
#pragma once
// Builds a ServiceScenario in code, the settings a scenario file gives, for tests:
//   ScenarioBuilder().Unreachable().Unit("unit-1", {.fill = false}).ConsentRequired(true).Build()
#include <map>
#include <string>

#include "engine/sdk/ServiceScenario.h"

namespace engine::sdk {

class ScenarioBuilder {
public:
    ScenarioBuilder& Reachable(NetworkReachability initial = NetworkReachability::ReachableViaLocalAreaNetwork);
    ScenarioBuilder& Unreachable() { return Reachable(NetworkReachability::NotReachable); }
    ScenarioBuilder& ReachabilityAt(double at, NetworkReachability value);
    // Local time `localTime` ("YYYY-MM-DDTHH:MM:SS") on a clock `utcOffsetMinutes` ahead of UTC.
    ScenarioBuilder& ClockStart(const std::string& localTime, int utcOffsetMinutes = 0);

    ScenarioBuilder& AdsInitialisation(double delay, bool withStatus = true);
    ScenarioBuilder& Adapters(std::vector<AdapterScenario> adapters);
    ScenarioBuilder& Format(AdFormat format, AdBehaviour behaviour);
    ScenarioBuilder& Unit(const std::string& unitId, AdBehaviour behaviour);

    ScenarioBuilder& ConsentRequired(bool required);
    ScenarioBuilder& ConsentUpdate(double delay, std::string error = {});
    ScenarioBuilder& ConsentForm(ConsentAnswer answer, double delay = 1.0, std::string error = {});
    ScenarioBuilder& EarlierConsent(ConsentAnswer answer);

    ScenarioBuilder& Dependencies(DependencyStatus status, double delay = 0.2);

    ScenarioBuilder& Fetch(FetchOutcome outcome, double delay = 0.5);
    ScenarioBuilder& RemoteValue(const std::string& key, const std::string& text);
    ScenarioBuilder& ActivatedValues(std::map<std::string, std::string> values);

    ScenarioBuilder& Token(std::string token, double delay = 1.0);
    ScenarioBuilder& Message(double at, std::string from, std::map<std::string, std::string> data = {});

    ScenarioBuilder& PermissionGranted(bool granted);
    ScenarioBuilder& PermissionAnswered(PermissionAnswer answer, double delay = 1.0);

    // The reference points into the builder and lives no longer than it. At the end of a chain on
    // a temporary builder, copy the result into a ServiceScenario if it is needed after the
    // statement.
    const ServiceScenario& Build() const { return scenario_; }
    // Not explicit, so a finished chain can be passed directly where a ServiceScenario is
    // expected.
    operator ServiceScenario() const { return scenario_; }

private:
    ServiceScenario scenario_;
};

}  // namespace engine::sdk
