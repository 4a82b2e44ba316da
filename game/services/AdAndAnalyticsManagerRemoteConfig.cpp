// The remote configuration's built-in defaults and their application to the manager's fields.
//
// Each key is read on its own: a value of the wrong form leaves the fields of its key as they
// were and writes an error line, and every other key is still applied, so the services always
// become ready. A key the service has no value for at all (no default, nothing fetched: a first
// start without internet) changes nothing. Numbers become integers without overflow (NaN takes
// the key's default); a wait time that is not positive is the default 20 s; amounts and counts
// below 0 read as 0.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/ConfigValue.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/resources/AdTransitionTable.h"
#include "game/resources/BannerKeyTable.h"
#include "game/resources/RemoteConfigKeys.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/AdNetworkManager.h"
#include "game/services/RemoteValueParser.h"
#include "game/services/promotion/FileLoader.h"

namespace game {

namespace {

namespace Keys = RemoteConfigKeys;
using engine::sdk::ConfigValue;
using engine::sdk::RemoteConfig;
using Ads = AdAndAnalyticsManager;

ConfigValue ValueOf(std::string_view key) { return RemoteConfig::GetValue(key); }

// The key's text; nothing when the service holds no value for it at all.
std::optional<std::string> TextOf(std::string_view key) {
    const ConfigValue value = ValueOf(key);
    if (value.source() == engine::sdk::ValueSource::Static) return std::nullopt;
    return value.StringValue();
}

bool SwitchOf(std::string_view key) { return ValueOf(key).BooleanValue(); }

int NumberOf(std::string_view key, int fallback) { return RemoteValueParser::ToInt(ValueOf(key).DoubleValue(), fallback); }

void ReportBad(std::string_view key, std::string_view text) {
    engine::Log::Error(std::string(ServiceTexts::kBadRemoteValue) + std::string(key) + ServiceTexts::kBadRemoteValueText +
                       std::string(text));
}

// A combined value read earlier and the fields it sets: the switch, then one or two numbers.
struct Combined {
    std::string_view key;
    std::optional<std::string> text;
    bool* on;
    int* second;
    int* third = nullptr;
    // Whether the third number is a count (which cannot be below 0); the second always is.
    bool thirdIsCount = true;
};

void ApplyCombined(const Combined& c) {
    if (!c.text) return;
    const auto parts = RemoteValueParser::Parts(*c.text, ServiceTexts::kSeparator, c.third != nullptr ? 3 : 2);
    if (!parts) {
        ReportBad(c.key, *c.text);
        return;
    }
    *c.on = (*parts)[0] == 1;
    *c.second = std::max((*parts)[1], 0);
    if (c.third != nullptr) *c.third = c.thirdIsCount ? std::max((*parts)[2], 0) : (*parts)[2];
}

void ApplyPromotion(const std::optional<std::string>& text) {
    if (!text) return;
    const std::string_view separator(&ServiceTexts::kPromotionSeparator, 1);
    if (*text == ServiceTexts::kUnset) {
        // The unset marker keeps the switch; its count is read all the same.
        const std::size_t at = text->find(ServiceTexts::kPromotionSeparator);
        const std::optional<int> count =
            at == std::string::npos ? std::nullopt : RemoteValueParser::DecimalInt(std::string_view(*text).substr(at + 1));
        if (!count) {
            ReportBad(Keys::kCrossPromo, *text);
            return;
        }
        Ads::counter_CrossPromoShow = std::max(*count, 0);
        return;
    }
    const auto parts = RemoteValueParser::Parts(*text, separator, 2);
    if (!parts) {
        ReportBad(Keys::kCrossPromo, *text);
        return;
    }
    Ads::state_CrossPromoShow = (*parts)[0] == 1;
    Ads::counter_CrossPromoShow = std::max((*parts)[1], 0);
}

}  // namespace

std::map<std::string, RemoteConfig::Default> AdAndAnalyticsManager::RemoteConfigDefaults() {
    std::map<std::string, RemoteConfig::Default> defaults;
    const auto number = [&defaults](const char* key, int value) { defaults[key] = static_cast<long long>(value); };
    const auto flag = [&defaults](const char* key) { defaults[key] = true; };
    const auto text = [&defaults](const char* key, const char* value) { defaults[key] = std::string(value); };
    number(Keys::kAdWaitTime, Keys::kDefaultAdWaitTime);
    text(Keys::kCrossPromoUtmParameters, ServiceTexts::kUnset);
    text(Keys::kCrossPromoFileLink, ServiceTexts::kUnset);
    text(Keys::kCrossPromo, ServiceTexts::kDefaultD);
    flag(Keys::kAllAds);
    text(Keys::kAppOpen, ServiceTexts::kDefaultA);
    flag(Keys::kRewardedAds);
    text(Keys::kRateUs, ServiceTexts::kDefaultC);
    flag(Keys::kNoInternet);
    number(Keys::kRewardAmount, Keys::kDefaultRewardAmount);
    number(Keys::kReviveAmount, Keys::kDefaultReviveAmount);
    flag(AdTransitionTable::kSplash.key);
    for (const AdTransitionTable::Row& row : AdTransitionTable::kCountedRows) text(row.key, row.defaultText);
    for (const BannerKeyTable::Row& row : BannerKeyTable::kRows) {
        if (row.counted) {
            text(row.key, row.defaultText);
        } else {
            flag(row.key);
        }
    }
    number(Keys::kWinFailStartMission, Keys::kDefaultWinFailStartMission);
    return defaults;
}

void AdAndAnalyticsManager::ApplyRemoteConfig() {
    // Read every key first, in the order the values are listed; the combined ones are parsed after.
    const int waitTime = NumberOf(Keys::kAdWaitTime, Keys::kDefaultAdWaitTime);
    adWaitTime = waitTime > 0 ? waitTime : Keys::kDefaultAdWaitTime;
    state_TestAds = SwitchOf(Keys::kTestAds);
    if (AdNetworkManager* wrapper = AdNetworkManager::instance.Get()) {
        wrapper->SetIDs(state_TestAds, TextOf(Keys::kAdUnitIds).value_or(std::string()));
    }
    crossPromoUtmParameters = ValueOf(Keys::kCrossPromoUtmParameters).StringValue();
    crossPromoFileLink = ValueOf(Keys::kCrossPromoFileLink).StringValue();
    if (FileLoader* loader = crossPromoDataLoader.Get()) loader->StartPromoFileDownload(crossPromoFileLink);
    const std::optional<std::string> promotion = TextOf(Keys::kCrossPromo);

    state_AllAds = SwitchOf(Keys::kAllAds);
    const std::optional<std::string> appOpen = TextOf(Keys::kAppOpen);
    state_RewardedAds = SwitchOf(Keys::kRewardedAds);
    const std::optional<std::string> rateUs = TextOf(Keys::kRateUs);
    state_NoInternet = SwitchOf(Keys::kNoInternet);
    rewardAmount = std::max(NumberOf(Keys::kRewardAmount, Keys::kDefaultRewardAmount), 0);
    reviveAmount = std::max(NumberOf(Keys::kReviveAmount, Keys::kDefaultReviveAmount), 0);
    state_IAd_Splash2Home = SwitchOf(AdTransitionTable::kSplash.key);

    std::vector<Combined> combined;
    combined.push_back({Keys::kAppOpen, appOpen, &state_AppOpen, &counter_AppOpen});
    combined.push_back({Keys::kRateUs, rateUs, &state_RateUs, &rateUsStartLevel, &counter_RateUs});
    for (const AdTransitionTable::Row& row : AdTransitionTable::kCountedRows) {
        const auto i = static_cast<std::size_t>(AdTransitionTable::SlotOf(row.transition));
        combined.push_back({row.key, TextOf(row.key), &state_IAd[i], &counter_IAd[i]});
    }
    for (const BannerKeyTable::Row& row : BannerKeyTable::kRows) {
        switch (row.placement) {
            case BannerPlacement::Adaptive_Default: state_Banner_Adaptive_Default = SwitchOf(row.key); break;
            case BannerPlacement::Adaptive_Revive: state_Banner_Adaptive_Revive = SwitchOf(row.key); break;
            case BannerPlacement::Adaptive_Win: state_Banner_Adaptive_Win = SwitchOf(row.key); break;
            case BannerPlacement::Adaptive_Gameplay:
                combined.push_back({row.key, TextOf(row.key), &state_Banner_Adaptive_Gameplay,
                                    &counter_Banner_Adaptive_Gameplay});
                break;
            case BannerPlacement::Square_Revive:
                combined.push_back({row.key, TextOf(row.key), &state_Banner_Square_Revive, &counter_Banner_Square_Revive});
                break;
            case BannerPlacement::Square_Win:
                combined.push_back({row.key, TextOf(row.key), &state_Banner_Square_Win, &counter_Banner_Square_Win});
                break;
        }
    }
    combined.push_back({Keys::kAutoRevive, TextOf(Keys::kAutoRevive), &state_AutoRevive, &counter_AutoRevives,
                        &autoReviveUptoLevel, false});
    winFailStartMission = NumberOf(Keys::kWinFailStartMission, Keys::kDefaultWinFailStartMission);

    for (const Combined& c : combined) ApplyCombined(c);
    ApplyPromotion(promotion);
}

}  // namespace game
