#pragma once
// Reads a scenario file's JSON into a ServiceScenario, member by member, and stops at the first
// member it refuses, naming it by its path. Used by ScenarioFile.
#include <string>

#include "engine/sdk/ServiceScenario.h"

namespace engine {
class Json;
}

namespace engine::sdk {

class ScenarioReader {
public:
    explicit ScenarioReader(std::string& error) : error_(error) {}
    bool Read(const Json& root, ServiceScenario& out);

private:
    bool Reachability(const Json& v, const std::string& path, ReachabilityScenario& out);
    bool Clock(const Json& v, const std::string& path, ClockScenario& out);
    bool Ads(const Json& v, const std::string& path, AdsScenario& out);
    bool Behaviour(const Json& v, const std::string& path, AdBehaviour& out);
    bool Consent(const Json& v, const std::string& path, ConsentScenario& out);
    bool AppAnalytics(const Json& v, const std::string& path, AppAnalyticsScenario& out);
    bool RemoteConfig(const Json& v, const std::string& path, RemoteConfigScenario& out);
    bool Messaging(const Json& v, const std::string& path, MessagingScenario& out);
    bool Permission(const Json& v, const std::string& path, PermissionScenario& out);

    std::string& error_;
};

}  // namespace engine::sdk
