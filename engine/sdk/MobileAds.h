#pragma once
// The advertisement service as a whole: its settings and its initialisation. Initialisation
// completes after the scenario's delay with the status of every mediation adapter (offline too),
// or without a status when the scenario says so; each call completes on its own, so a second
// initialise while one runs completes twice. Loading and showing: InterstitialAd, RewardedAd,
// AppOpenAd and BannerView.
#include <functional>

#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    // Whether the app pauses while an advertisement is on screen in the background (a setting of
    // one phone platform); recorded only.
    static void SetAppPauseOnBackground(bool pause);
    // Whether the service's events come on the main thread; the stand-in's always do.
    static void SetRaiseAdEventsOnMainThread(bool onMainThread);
    // `onComplete` gets the status, or null when it completed without one.
    static void Initialize(std::function<void(const InitializationStatus*)> onComplete);

    // Whether an initialisation completed with a status.
    static bool initialized();
    static const RequestConfiguration& requestConfiguration();
};

}  // namespace engine::sdk
