// The manager's start chain: the analytics dependency check, then the remote configuration's
// defaults, fetch and activation, after which the remote values are applied and the services
// are ready; beside it the analytics collection and the messaging handlers.
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"

namespace game {

namespace {

// NoFetchYet leaves the switch and shares the last return, so a value outside the enumeration
// still gets a valid text.
const char* StatusName(engine::sdk::LastFetchStatus status) {
    switch (status) {
        case engine::sdk::LastFetchStatus::Success: return ServiceTexts::kFetchStatusSuccess;
        case engine::sdk::LastFetchStatus::Failure: return ServiceTexts::kFetchStatusFailure;
        case engine::sdk::LastFetchStatus::Pending: return ServiceTexts::kFetchStatusPending;
        case engine::sdk::LastFetchStatus::NoFetchYet: break;
    }
    return ServiceTexts::kFetchStatusNoFetchYet;
}

}  // namespace

// The dependency check answers through a callback, so starting the advertisement service does not
// wait for the remote values; the wrapper gets its unit ids later, when ApplyRemoteConfig calls
// SetIDs.
void AdAndAnalyticsManager::Start() {
    InitOnlineServices();
    engine::sdk::GameAnalytics::Initialize();
    InitAdSdk();
    // Only errors, assertions and exceptions reach the log from now on.
    engine::Log::filterLogType = engine::LogType::Assert;
}

void AdAndAnalyticsManager::InitOnlineServices() {
    // The callback holds a Ref and tests it before use, because the check may end after this
    // manager is gone; the later callbacks of the chain do the same.
    engine::sdk::AppAnalytics::CheckAndFixDependencies(
        [self = engine::Ref<AdAndAnalyticsManager>(this)](engine::sdk::DependencyStatus status) {
            if (self) self->OnDependencyCheckDone(status);
        });
}

void AdAndAnalyticsManager::InitAdSdk() {
    AdNetworkManager* wrapper = AdNetworkManager::instance.Get();
    if (wrapper == nullptr) return;
    // _isInitialized belongs to the class, not to one wrapper, so a manager that starts after the
    // service is up skips the setup and only catches up on consent.
    if (!AdNetworkManager::_isInitialized) {
        wrapper->InitializeAdService();
        return;
    }
    // Initialised offline: consent is gathered the first time this runs with the internet.
    wrapper->GatherConsentIfNotGathered();
}

// An unavailable dependency costs only the default app: the error is logged and
// StartOnlineServices runs in both cases, so the remote configuration is still fetched.
void AdAndAnalyticsManager::OnDependencyCheckDone(engine::sdk::DependencyStatus status) {
    if (status != engine::sdk::DependencyStatus::Available) {
        engine::Log::Error(ServiceTexts::kDependenciesUnavailable +
                           std::string(engine::sdk::AppAnalytics::StatusName(status)));
    } else {
        engine::sdk::AppAnalytics::CreateDefaultApp();
    }
    StartOnlineServices();
}

void AdAndAnalyticsManager::StartOnlineServices() {
    SetRemoteConfigDefaults();
    EnableAnalyticsCollection();
    engine::sdk::Messaging::AddTokenReceived(&OnMessagingTokenReceived);
    engine::sdk::Messaging::AddMessageReceived(&OnMessageReceived);
}

void AdAndAnalyticsManager::SetRemoteConfigDefaults() {
    // The defaults go in before the fetch, so a key the server does not send still has a value
    // when ApplyRemoteConfig reads it.
    engine::sdk::RemoteConfig::SetDefaults(RemoteConfigDefaults(), [] {});
    FetchRemoteConfig();
}

void AdAndAnalyticsManager::FetchRemoteConfig() {
    engine::Log::Info(ServiceTexts::kFetchStarted);
    // Every start fetches from the server: no earlier fetch is reused.
    engine::sdk::RemoteConfig::Fetch(0.0, [self = engine::Ref<AdAndAnalyticsManager>(this)](bool completed) {
        if (self) self->FetchComplete(completed);
    });
}

// Tells two failures apart. A fetch that did not complete ends the chain here: nothing is
// activated or applied, and isOnlineServicesReady is not set. A fetch that completed with another
// status than Success is only logged; for example, completed = true with Failure still goes on to
// Activate, and the values the service then holds are applied.
void AdAndAnalyticsManager::FetchComplete(bool completed) {
    if (!completed) {
        engine::Log::Error(ServiceTexts::kFetchIncomplete);
        return;
    }
    const engine::sdk::FetchInfo info = engine::sdk::RemoteConfig::Info();
    if (info.lastFetchStatus != engine::sdk::LastFetchStatus::Success) {
        engine::Log::Error(ServiceTexts::kFetchFailed + std::string(StatusName(info.lastFetchStatus)));
    }
    // The fetch info is copied into the callback, which may outlive this call. The callback's own
    // flag is ignored, so the values are applied whether or not the activation reports true.
    engine::sdk::RemoteConfig::Activate([self = engine::Ref<AdAndAnalyticsManager>(this), info](bool) {
        if (self) self->OnRemoteConfigActivated(info);
    });
}

void AdAndAnalyticsManager::OnRemoteConfigActivated(const engine::sdk::FetchInfo& info) {
    ApplyRemoteConfig();
    engine::Log::Info(ServiceTexts::kFetchTime + std::to_string(static_cast<long long>(info.fetchTime.ToUnixSeconds())) +
                      ServiceTexts::kUnixSeconds);
    // Set only after ApplyRemoteConfig has filled the fields, so code that sees the flag true also
    // finds the remote values in place.
    isOnlineServicesReady = true;
    engine::Log::Info(std::string(ServiceTexts::kServicesReady) + ServiceTexts::kTrue);
}

void AdAndAnalyticsManager::EnableAnalyticsCollection() { engine::sdk::AppAnalytics::SetAnalyticsCollectionEnabled(true); }

void AdAndAnalyticsManager::OnMessagingTokenReceived(const engine::sdk::MessagingToken&) {
    // The token itself stays out of the log.
    engine::Log::Info(ServiceTexts::kTokenReceived);
}

// Logs the sender only; the rest of the message is not used.
void AdAndAnalyticsManager::OnMessageReceived(const engine::sdk::MessagingMessage& message) {
    engine::Log::Info(ServiceTexts::kMessageFrom + message.from);
}

}  // namespace game
