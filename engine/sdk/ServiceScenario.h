#pragma once
// What the stand-ins of the mobile services do in one run: each outcome and each delay. Read
// from a scenario file (`--services FILE`, ScenarioFile) or made in code (ScenarioBuilder); a
// default-made scenario is the run a desktop player meets. Fields left unset (the optional
// ones) take what the run's kind gives: a window asks the machine and the player, a headless
// run takes fixed answers. Every time is in seconds of the unscaled clock; `at` times count
// from the start of the run.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Reachability.h"
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

struct ReachabilityScenario {
    // Unset: a window asks the machine, a headless run has the local network.
    std::optional<NetworkReachability> initial;
    std::vector<Reachability::Change> changes;
    bool operator==(const ReachabilityScenario&) const = default;
};

struct ClockScenario {
    // The wall clock's reading at the start of a run, in Unix seconds. Unset: a headless run
    // starts at kDefaultStart, a window reads the system's clock.
    std::optional<double> start;
    int utcOffsetMinutes = 0;
    // 2025-03-03 09:00:00 UTC, a Monday morning.
    static constexpr double kDefaultStart = 1740992400.0;
    bool operator==(const ClockScenario&) const = default;
};

// How an advertisement of one format or unit behaves. Unset fields come from the format's
// settings, then from the defaults below.
struct AdBehaviour {
    std::optional<bool> fill{};              // default true
    std::optional<double> loadDelay{};       // default kDefaultLoadDelay
    std::optional<std::string> loadError{};  // the message of a load that does not fill
    std::optional<std::string> showError{};  // set: showing fails with this message
    std::optional<double> watchTime{};       // the panel's countdown; a rewarded ad earns at its end
    std::optional<double> closeAfter{};      // headless: closed this long after it opened (default: the watch time)
    std::optional<bool> rewardEarned{};      // headless: default true
    std::optional<bool> clicked{};           // headless: the player clicks it once it is open
    std::optional<long long> paidMicros{};   // the paid value's micros (default kDefaultPaidMicros)
    std::optional<std::string> currency{};   // default "USD"
    bool operator==(const AdBehaviour&) const = default;

    static constexpr double kDefaultLoadDelay = 1.0;
    static constexpr long long kDefaultPaidMicros = 1500;
};

// The settings of one loaded or shown advertisement, every field decided.
struct ResolvedAdBehaviour {
    bool fill = true;
    double loadDelay = AdBehaviour::kDefaultLoadDelay;
    std::string loadError;
    std::string showError;
    double watchTime = 5.0;
    double closeAfter = 5.0;
    bool rewardEarned = true;
    bool clicked = false;
    long long paidMicros = AdBehaviour::kDefaultPaidMicros;
    std::string currency;
};

struct AdapterScenario {
    std::string name;
    bool ready = true;
    std::string description;
    bool operator==(const AdapterScenario&) const = default;
};

struct AdsScenario {
    static constexpr const char* kDefaultAdapter = "StandInAdapter";
    static constexpr const char* kAdapterReady = "Ready";
    double initDelay = 0.5;
    // False: initialisation completes without a status.
    bool initWithStatus = true;
    std::vector<AdapterScenario> adapters{{kDefaultAdapter, true, kAdapterReady}};
    std::map<AdFormat, AdBehaviour> formats;
    std::map<std::string, AdBehaviour> units;
    bool operator==(const AdsScenario&) const = default;

    // The unit's settings over its format's over the defaults.
    ResolvedAdBehaviour Resolve(AdFormat format, const std::string& unitId) const;
};

enum class ConsentAnswer { Accept = 0, Refuse };

struct ConsentScenario {
    // Unset: a form is required in a window (until answered), not headless.
    std::optional<bool> required;
    double updateDelay = 0.3;
    std::string updateError;  // set: the information update fails with it
    std::string formError;    // set: the form closes with this error, unanswered
    double formDelay = 1.0;   // headless: how long the form is up before its answer
    ConsentAnswer answer = ConsentAnswer::Accept;  // headless: the form's answer
    // Set: the answer of an earlier run, in place of the one kept in the data folder.
    std::optional<ConsentAnswer> earlierAnswer;
    bool operator==(const ConsentScenario&) const = default;
};

enum class DependencyStatus { Available = 0, UnavailableMissing, UnavailableUpdating, UnavailableOther };

struct AppAnalyticsScenario {
    DependencyStatus dependencies = DependencyStatus::Available;
    double checkDelay = 0.2;
    bool operator==(const AppAnalyticsScenario&) const = default;
};

enum class FetchOutcome { Success = 0, Failure, Throttled, Incomplete };

struct RemoteConfigScenario {
    FetchOutcome fetch = FetchOutcome::Success;
    double fetchDelay = 0.5;
    double activateDelay = 0.05;
    double defaultsDelay = 0.05;
    // What a successful fetch brings, key to text (a switch reads "true" or "false").
    std::map<std::string, std::string> values;
    // Set: the values activated in an earlier run, in place of those kept in the data folder.
    std::optional<std::map<std::string, std::string>> activated;
    bool operator==(const RemoteConfigScenario&) const = default;
};

struct MessageScenario {
    double at = 0.0;
    std::string from;
    std::map<std::string, std::string> data;
    bool operator==(const MessageScenario&) const = default;
};

struct MessagingScenario {
    // Raised this long after the first token listener is added; empty: no token.
    std::string token = "stand-in-registration-token";
    double tokenDelay = 1.0;
    std::vector<MessageScenario> messages;
    bool operator==(const MessagingScenario&) const = default;
};

enum class PermissionAnswer { Grant = 0, Deny, DenyAndDontAskAgain, None };

struct PermissionScenario {
    // Unset: as kept in the data folder in a window (not granted at first), granted headless.
    std::optional<bool> granted;
    PermissionAnswer answer = PermissionAnswer::Grant;  // headless: the answer to a request
    double answerDelay = 1.0;
    bool operator==(const PermissionScenario&) const = default;
};

struct ServiceScenario {
    ReachabilityScenario reachability;
    ClockScenario clock;
    AdsScenario ads;
    ConsentScenario consent;
    AppAnalyticsScenario appAnalytics;
    RemoteConfigScenario remoteConfig;
    MessagingScenario messaging;
    PermissionScenario permission;
    bool operator==(const ServiceScenario&) const = default;
};

}  // namespace engine::sdk
