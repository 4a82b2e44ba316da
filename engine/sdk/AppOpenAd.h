#pragma once
// An app-open advertisement, shown when the player comes back to the game (see FullScreenAd for showing and its events).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/FullScreenAd.h"

namespace engine::sdk {

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    // After the scenario's delay: the advertisement, or why there is none.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        LoadAs<AppOpenAd>(AdFormat::AppOpen, unitId, request, std::move(done));
    }
    void Show() { ShowAd(nullptr); }

private:
    friend class FullScreenAd;
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine::sdk
