#pragma once
// The advertisement unit ids as the remote unit-id value holds them: a JSON object whose eight
// keys are the fields' names. A key that is absent (or null) leaves its field empty: no id.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AdIDs {
    std::string appOpenAdId;
    std::string defaultRewardedAdID;
    std::string reviveRewardedAdID;
    std::string defaultInterstitialAdID;
    std::string splashInterstitialAdID;
    std::string winFailInterstitialAdID;
    std::string adaptiveBannerAdID;
    std::string mRecBannerAdID;

    // The ids of `json`; nothing when it is not a JSON object or one of the eight keys holds
    // something other than text (`why`, when given, then says what). Never throws.
    static std::optional<AdIDs> FromJson(std::string_view json, std::string* why = nullptr);

    bool operator==(const AdIDs&) const = default;
};

}  // namespace game
