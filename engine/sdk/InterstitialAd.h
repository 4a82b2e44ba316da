#pragma once
// An interstitial advertisement, shown between two screens (see FullScreenAd for showing and its events).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/FullScreenAd.h"

namespace engine::sdk {

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    // After the scenario's delay: the advertisement, or why there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<InterstitialAd>(AdFormat::Interstitial, unitId, request, std::move(done));
    }
    void Show() { ShowAd(nullptr); }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine::sdk
