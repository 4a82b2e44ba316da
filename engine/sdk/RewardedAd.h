#pragma once
// A rewarded advertisement: the reward is earned when its watch time ends (see FullScreenAd for
// showing and its events).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/FullScreenAd.h"

namespace engine::sdk {

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    // After the scenario's delay: the advertisement, or why there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<RewardedAd>(AdFormat::Rewarded, unitId, request, std::move(done));
    }
    // `onUserEarnedReward` is called when the reward is earned, before the advertisement closes.
    void Show(std::function<void(Reward)> onUserEarnedReward) { ShowAd(std::move(onUserEarnedReward)); }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine::sdk
