/*
 * Turns the text of the feed into lists of games. The text is parsed as JSON under a size limit,
 * its root is checked, and each element of a platform list then becomes one game, read key by key.
 */
#include "game/services/promotion/PromoFile.h"

#include "engine/storage/Json.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"

namespace game {

namespace {

namespace T = PromoTexts;

Game ReadGame(const engine::Json& entry) {
    // Supplies the fallbacks for the number and the flags, so a default changed in the struct also
    // applies to entries that lack the key.
    const Game defaults;
    Game game;
    game.name = entry.GetString(T::kGameName);
    game.appID = entry.GetString(T::kGameAppId);
    game.storeLink = entry.GetString(T::kGameStoreLink);
    game.imageLink = entry.GetString(T::kGameImageLink);
    game.buttonImageLink = entry.GetString(T::kGameButtonImageLink);
    game.noOfTimesToShow = entry.GetInt(T::kGameNoOfTimesToShow, defaults.noOfTimesToShow);
    game.doNotShowAfterClick = entry.GetBool(T::kGameDoNotShowAfterClick, defaults.doNotShowAfterClick);
    game.allowMultipleDisplaysPerSession =
        entry.GetBool(T::kGameAllowMultipleDisplays, defaults.allowMultipleDisplaysPerSession);
    return game;
}

std::vector<Game> ReadList(const engine::Json& list) {
    std::vector<Game> games;
    for (const engine::Json& entry : list.Elements()) games.push_back(ReadGame(entry));
    return games;
}

}  // namespace

std::optional<PromoFile> PromoFile::Parse(std::string_view text) {
    engine::JsonLimits limits;
    limits.maxBytes = PromoLayout::kFeedMaxBytes;
    const std::optional<engine::Json> root = engine::Json::Parse(text, limits);
    // The root must be known to be an object before a key is looked up in it. Of the two lists
    // only the android one is required.
    if (!root || !root->IsObject() || !(*root)[T::kFeedAndroid].IsArray()) return std::nullopt;
    PromoFile feed;
    feed.android = ReadList((*root)[T::kFeedAndroid]);
    feed.iOS = ReadList((*root)[T::kFeedIos]);
    return feed;
}

}  // namespace game
