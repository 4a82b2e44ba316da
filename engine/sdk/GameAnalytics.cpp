/*
 * Leaves two traces of each event: an entry in CallRecord under one service name, its details
 * joined by spaces, and a structured line passed to EventLines for the analytics file. Initialize
 * records its call and sets a flag but writes no line. The four Track methods read the paid value
 * and response from their advertisement and share the Revenue helper. No event method tests the
 * flag, so events sent before Initialize are recorded and written like later ones.
 */
#include "engine/sdk/GameAnalytics.h"

#include <string>
#include <vector>

#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/EventLines.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "gameAnalytics";

// Hands out a reference, so Initialize and ResetGameAnalytics assign the flag through the same
// function that reads it.
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

const char* Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a number cast to the enum that matches none of its values; without it such a
    // call would run off the end of the function, which is undefined.
    return "start";
}

const char* Name(AdAction a) {
    switch (a) {
        case AdAction::Loaded: return "loaded";
        case AdAction::Show: return "show";
        case AdAction::FailedShow: return "failedShow";
        case AdAction::Clicked: return "clicked";
        case AdAction::Open: return "open";
        case AdAction::Close: return "close";
    }
    return "show";
}

const char* Name(AdKind k) {
    switch (k) {
        case AdKind::RewardedVideo: return "rewardedVideo";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Banner: return "banner";
    }
    return "banner";
}

// Fixes the target file in one place: events of different kinds share it and are told apart by
// `kind`.
void Write(std::string_view kind, const EventLines::Fields& fields) {
    EventLines::Write(StandInTexts::kGameAnalyticsFile, kind, fields);
}

// The record entry holds the format, unit and amount; the currency and response id go to the
// written line only. The amount is passed on in micros, not converted.
void Revenue(AdFormat format, std::string_view unitId, const AdValue& value, const ResponseInfo& response) {
    const std::string formatName(AdFormatName(format));
    CallRecord::Add(kService, "revenue", formatName + " " + std::string(unitId) + " " + std::to_string(value.valueMicros));
    Write("adRevenue", {{"format", formatName},
                        {"unit", std::string(unitId)},
                        {"valueMicros", value.valueMicros},
                        {"currency", value.currencyCode},
                        {"response", response.responseId}});
}

}  // namespace

void GameAnalytics::Initialize() {
    CallRecord::Add(kService, "initialize");
    Initialized() = true;
}

// Empty later parts close up, so a part's position is not kept: Complete with "world1", "" and
// "level3" records "complete world1 level3" and writes the two parts "world1" and "level3". The
// first part is kept even when empty, which leaves the status with a trailing space in the record.
void GameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                        std::string_view part3) {
    std::vector<std::string> parts{std::string(part1)};
    if (!part2.empty()) parts.emplace_back(part2);
    if (!part3.empty()) parts.emplace_back(part3);
    std::string detail = Name(status);
    for (const std::string& p : parts) detail += " " + p;
    CallRecord::Add(kService, "progression", detail);
    Write("progression", {{"status", std::string(Name(status))}, {"parts", parts}});
}

void GameAnalytics::NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
    // Any flow other than Source is reported as a sink.
    const std::string flowName = flow == ResourceFlow::Source ? "source" : "sink";
    // std::to_string prints six decimals, so an amount of 5 reads "5.000000" in the record, while
    // the written line gets the number itself, widened to double.
    CallRecord::Add(kService, "resource",
                    flowName + " " + std::string(currency) + " " + std::to_string(amount) + " " + std::string(itemType) +
                        " " + std::string(itemId));
    Write("resource", {{"flow", flowName},
                       {"currency", std::string(currency)},
                       {"amount", static_cast<double>(amount)},
                       {"itemType", std::string(itemType)},
                       {"itemId", std::string(itemId)}});
}

void GameAnalytics::NewDesignEvent(std::string_view eventId) {
    CallRecord::Add(kService, "design", std::string(eventId));
    Write("design", {{"event", std::string(eventId)}});
}

// The overload of Name is picked by the enum's type. The first piece is made a std::string because
// two plain character pointers cannot be added. Empty names are not left out: an empty placement
// ends the record with a space.
void GameAnalytics::NewAdEvent(AdAction action, AdKind kind, std::string_view sdkName, std::string_view placement) {
    CallRecord::Add(kService, "ad",
                    std::string(Name(action)) + " " + Name(kind) + " " + std::string(sdkName) + " " + std::string(placement));
    Write("ad", {{"action", std::string(Name(action))},
                 {"adType", std::string(Name(kind))},
                 {"sdk", std::string(sdkName)},
                 {"placement", std::string(placement)}});
}

// The advertisement is read at the moment of the call, so what is reported is whatever
// lastPaidValue returns then; the unit id is the caller's and is not compared with the
// advertisement.
void GameAnalytics::TrackBannerRevenue(std::string_view unitId, const BannerView& ad) {
    Revenue(AdFormat::Banner, unitId, ad.lastPaidValue(), ad.GetResponseInfo());
}
void GameAnalytics::TrackInterstitialRevenue(std::string_view unitId, const InterstitialAd& ad) {
    Revenue(AdFormat::Interstitial, unitId, ad.lastPaidValue(), ad.GetResponseInfo());
}
void GameAnalytics::TrackRewardedRevenue(std::string_view unitId, const RewardedAd& ad) {
    Revenue(AdFormat::Rewarded, unitId, ad.lastPaidValue(), ad.GetResponseInfo());
}
void GameAnalytics::TrackAppOpenRevenue(std::string_view unitId, const AppOpenAd& ad) {
    Revenue(AdFormat::AppOpen, unitId, ad.lastPaidValue(), ad.GetResponseInfo());
}

bool GameAnalytics::initialized() { return Initialized(); }

// Clears the flag only; lines already written and calls already recorded are not touched here.
void detail::ResetGameAnalytics() { Initialized() = false; }

}  // namespace engine::sdk
