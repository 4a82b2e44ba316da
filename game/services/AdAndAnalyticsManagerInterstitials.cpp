// The interstitial rules: every screen transition tells the manager which one it passes; the
// manager counts the passes and asks the wrapper for an interstitial when the remote values
// allow it. The splash interstitial of the first screen has a rule of its own and no count.
#include <string>
#include <string_view>

#include "engine/net/Reachability.h"
#include "game/resources/AdTransitionTable.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"
#include "game/state/Levels.h"

namespace game {

namespace {

InterstitialKind KindOf(AdTransition t) {
    switch (t) {
        case AdTransition::Splash2Home: return InterstitialKind::Splash;
        case AdTransition::Play2Win:
        case AdTransition::Play2Fail: return InterstitialKind::WinFail;
        default: return InterstitialKind::Default;
    }
}

void ShowInterstitialAd(InterstitialKind kind, const std::string& placement) {
    if (AdNetworkManager* wrapper = AdNetworkManager::instance.Get()) wrapper->ShowInterstitialAd(kind, placement);
}

// The counted transition whose rule key is `key`; null for any other key.
const AdTransitionTable::Row* CountedRowOf(std::string_view key) {
    for (const AdTransitionTable::Row& row : AdTransitionTable::kCountedRows) {
        if (key == row.key) return &row;
    }
    return nullptr;
}

}  // namespace

bool AdAndAnalyticsManager::TryShowTransitionInterstitial(AdTransition transition) {
    if (transition == AdTransition::Splash2Home) return ShowSplashInterstitial();
    const int slot = TransitionSlot(transition);
    if (slot < 0) return false;  // None, or no transition at all: nothing is counted
    const AdTransitionTable::Row& row = AdTransitionTable::kCountedRows[slot];
    return CountAndShowInterstitial(passes_IAd[static_cast<std::size_t>(slot)], KindOf(transition), row.key,
                                    row.placement);
}

bool AdAndAnalyticsManager::CountAndShowInterstitial(int& count, InterstitialKind kind, std::string_view key,
                                                     const std::string& placement) {
    // Counted before any test: offline and with advertisements off too.
    ++count;
    const bool allowed = IsInterstitialAllowed(key);
    if (allowed) {
        count = 0;
        ShowInterstitialAd(kind, placement);
    }
    return allowed;
}

bool AdAndAnalyticsManager::ShowSplashInterstitial() {
    const bool allowed = IsInterstitialAllowed(AdTransitionTable::kSplash.key);
    if (allowed) ShowInterstitialAd(InterstitialKind::Splash, AdTransitionTable::kSplash.placement);
    return allowed;
}

bool AdAndAnalyticsManager::IsInterstitialAllowed(std::string_view key) {
    if (!internetReachable || !state_AllAds) return false;
    if (key == AdTransitionTable::kSplash.key) return state_IAd_Splash2Home;
    const AdTransitionTable::Row* row = CountedRowOf(key);
    if (row == nullptr) return false;
    if (row->transition == AdTransition::Play2Win || row->transition == AdTransition::Play2Fail) {
        const Levels* levels = Levels::GetInstance();
        if (levels == nullptr || levels->currentMissionIndex < winFailStartMission) return false;
    }
    const auto slot = static_cast<std::size_t>(AdTransitionTable::SlotOf(row->transition));
    return state_IAd[slot] && passes_IAd[slot] >= counter_IAd[slot];
}

void AdAndAnalyticsManager::PreloadWinFailInterstitial() {
    const std::size_t win = static_cast<std::size_t>(TransitionSlot(AdTransition::Play2Win));
    const std::size_t fail = static_cast<std::size_t>(TransitionSlot(AdTransition::Play2Fail));
    if (!internetReachable || !state_AllAds || !(state_IAd[win] || state_IAd[fail])) return;
    if (AdNetworkManager* wrapper = AdNetworkManager::instance.Get()) wrapper->LoadInterstitial(InterstitialKind::WinFail);
}

}  // namespace game
