#pragma once
// The game analytics service: progression, resource, design (custom) and advertisement events,
// and the advertisement revenue hooks per format, which take the unit id and the advertisement.
// Each event is one JSON line in the data folder's services/game-analytics.jsonl.
#include <string_view>

namespace engine::sdk {

class BannerView;
class InterstitialAd;
class RewardedAd;
class AppOpenAd;

enum class ProgressionStatus { Start = 0, Complete, Fail };
enum class ResourceFlow { Source = 0, Sink };
enum class AdAction { Loaded = 0, Show, FailedShow, Clicked, Open, Close };
enum class AdKind { RewardedVideo = 0, Interstitial, Banner };

class GameAnalytics {
public:
    static void Initialize();
    // One to three parts; empty parts after the first are left out.
    static void NewProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2 = {},
                                    std::string_view part3 = {});
    static void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId);
    static void NewDesignEvent(std::string_view eventId);
    static void NewAdEvent(AdAction action, AdKind kind, std::string_view sdkName, std::string_view placement);

    static void TrackBannerRevenue(std::string_view unitId, const BannerView& ad);
    static void TrackInterstitialRevenue(std::string_view unitId, const InterstitialAd& ad);
    static void TrackRewardedRevenue(std::string_view unitId, const RewardedAd& ad);
    static void TrackAppOpenRevenue(std::string_view unitId, const AppOpenAd& ad);

    static bool initialized();
};

}  // namespace engine::sdk
