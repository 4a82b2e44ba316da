#pragma once
// The app analytics service: the check of its dependencies on the device, its default
// application, the collection switch, events with and without parameters and user properties.
// While collection is on (from the start), each event and user property is one JSON line in the
// data folder's services/app-analytics.jsonl.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sdk/ServiceScenario.h"

namespace engine::sdk {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, long long, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

class AppAnalytics {
public:
    // The service's standard names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kParameterLevel = "level";

    // After the scenario's delay: "available" or what is missing.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete);
    static std::string_view StatusName(DependencyStatus status);
    // Makes the default application (once).
    static void CreateDefaultApp();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);

    static bool collectionEnabled();
    static bool defaultAppCreated();
};

}  // namespace engine::sdk
