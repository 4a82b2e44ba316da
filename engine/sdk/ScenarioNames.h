#pragma once
// The names a scenario file gives the choices of a ServiceScenario, in the order of their
// enumerations, and the names of its members that the reader and the writer share.
#include <vector>

namespace engine::sdk::ScenarioNames {

inline const std::vector<const char*> kReachability{"none", "carrier", "local"};
inline const std::vector<const char*> kAdFormats{"banner", "interstitial", "rewarded", "appOpen"};
inline const std::vector<const char*> kConsentAnswers{"accept", "refuse"};
inline const std::vector<const char*> kDependencies{"available", "missing", "updating", "other"};
inline const std::vector<const char*> kFetchOutcomes{"success", "failure", "throttled", "incomplete"};
inline const std::vector<const char*> kPermissionAnswers{"grant", "deny", "denyAndDontAskAgain", "none"};

}  // namespace engine::sdk::ScenarioNames
