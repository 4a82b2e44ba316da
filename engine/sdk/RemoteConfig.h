#pragma once
// The remote configuration: built-in defaults, a fetch of the server's values (success, failure
// or throttled after the scenario's delay; failure whenever the internet is unreachable), the
// information on the last fetch, and the activation that puts the fetched values in force.
// Activated values are kept in the data folder, so a later run that cannot fetch reads them.
// What the server has is the scenario's (none: a fetch succeeds with no new values).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/app/DateTime.h"
#include "engine/sdk/ConfigValue.h"

namespace engine::sdk {

enum class LastFetchStatus { Success = 0, Failure, Pending, NoFetchYet };
enum class FetchFailureReason { Invalid = 0, Throttled, Error };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // On the wall clock (engine::Clock), of the last successful fetch.
    DateTime fetchTime;
    DateTime throttledEndTime;
};

class RemoteConfig {
public:
    using Default = std::variant<bool, long long, double, std::string>;

    static void SetDefaults(const std::map<std::string, Default>& defaults, std::function<void()> onComplete);
    // `onComplete(completed)`: false only when the scenario makes the fetch end without
    // completing; a failed or throttled fetch completes, and Info says how it went. A fetch
    // within `maxCacheAgeSeconds` of the last successful one is answered from it, without the
    // server.
    static void Fetch(double maxCacheAgeSeconds, std::function<void(bool completed)> onComplete);
    static FetchInfo Info();
    // Puts the fetched values in force; `onComplete(changed)`: whether any value changed.
    static void Activate(std::function<void(bool changed)> onComplete);
    // The activated value, else the default, else an empty one.
    static ConfigValue GetValue(std::string_view key);
};

}  // namespace engine::sdk
