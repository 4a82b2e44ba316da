#pragma once
// How the services' stand-ins are started and reset together (Services and the services
// module). Not for game code.
namespace engine::sdk::detail {

// Each forgets its state; called in this order by Services::Reset.
void ResetAds();
void ResetConsent();
void ResetAnalytics();
void ResetGameAnalytics();
void ResetRemoteConfig();
void ResetMessaging();
void ResetPermissions();

// Each reads what it keeps in the data folder (or the scenario's seed), at Services::Start.
void StartConsent();
void StartRemoteConfig();
void StartMessaging();
void StartPermissions();

}  // namespace engine::sdk::detail
