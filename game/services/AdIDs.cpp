/*
 * Turns the remote unit-id text into an AdIDs value, driven by a table that pairs each JSON key
 * with the member it fills. The result is all or nothing: one bad entry rejects the whole text.
 */
#include "game/services/AdIDs.h"

#include "engine/storage/Json.h"
#include "game/resources/AdTexts.h"

namespace game {

namespace {

// Pairs a key with a pointer to member, so one loop can fill every field; a new id needs a member
// and a row here.
struct Field {
    const char* key;
    std::string AdIDs::*id;
};

const Field kFields[] = {
    {AdTexts::kKeyAppOpenAdId, &AdIDs::appOpenAdId},
    {AdTexts::kKeyDefaultRewardedAdId, &AdIDs::defaultRewardedAdID},
    {AdTexts::kKeyReviveRewardedAdId, &AdIDs::reviveRewardedAdID},
    {AdTexts::kKeyDefaultInterstitialAdId, &AdIDs::defaultInterstitialAdID},
    {AdTexts::kKeySplashInterstitialAdId, &AdIDs::splashInterstitialAdID},
    {AdTexts::kKeyWinFailInterstitialAdId, &AdIDs::winFailInterstitialAdID},
    {AdTexts::kKeyAdaptiveBannerAdId, &AdIDs::adaptiveBannerAdID},
    {AdTexts::kKeyMRecBannerAdId, &AdIDs::mRecBannerAdID},
};

// The unit-id value is a short object; anything much larger is not one.
constexpr engine::JsonLimits kLimits{16 * 1024, 4};

}  // namespace

std::optional<AdIDs> AdIDs::FromJson(std::string_view json, std::string* why) {
    const std::optional<engine::Json> doc = engine::Json::Parse(json, kLimits, why);
    if (!doc) return std::nullopt;
    if (!doc->IsObject()) {
        if (why) *why = AdTexts::kIdsNotAnObject;
        return std::nullopt;
    }
    AdIDs ids;
    for (const Field& field : kFields) {
        // Keys outside the table are never looked up, so extra entries in the object do no harm.
        const engine::Json value = (*doc)[field.key];
        if (value.IsMissing() || value.IsNull()) continue;
        // A number under one key, say 5, returns nothing even if the other keys hold text; the ids
        // read so far are dropped with the local object.
        if (!value.IsString()) {
            if (why) *why = std::string(field.key) + AdTexts::kIdNotText;
            return std::nullopt;
        }
        ids.*field.id = value.AsString();
    }
    return ids;
}

}  // namespace game
