/*
 * Keeps the promotion's state in two stores: the current game, its link, the counters and the
 * click flags in PlayerPrefs, the two pictures as PNG files. FileLoader writes the chosen game,
 * link and pictures after a download, the popup side adds shows and clicks, and the manager reads
 * them back to decide on showing. Nothing is held in memory, so each getter asks the store again.
 */
#include "game/services/promotion/CrossPromoCache.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/FileCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Png.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprites.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/services/promotion/PromoFile.h"

namespace game {

namespace {

namespace T = PromoTexts;
using engine::PlayerPrefs;

// Built anew for each use, so the folder is taken from persistentDataPath at the time of the call.
engine::FileCache Files() { return engine::FileCache(engine::Application::persistentDataPath); }

// The id is part of the key, so a game's count and click flag outlast a change of the current
// game.
std::string ShownKey(std::string_view appID) { return T::kShownCountPrefix + std::string(appID); }
std::string ClickedKey(std::string_view appID) { return T::kClickedPrefix + std::string(appID); }

bool SaveImage(const char* file, const engine::Texture& texture) {
    std::string why;
    const std::optional<std::string> png =
        engine::Png::Encode(texture.width(), texture.height(), texture.pixels(), engine::Png::Alpha::Keep, &why);
    // Encoding finishes before the file is touched, so a texture that cannot be encoded leaves the
    // earlier picture in place.
    if (!png) {
        engine::Log::Error(std::string(T::kImageNotSaved) + ": " + why);
        return false;
    }
    return Files().Write(file, *png);
}

// Reads and decodes the file on every call, so a caller that only tests the result for null still
// pays for a full decode.
std::shared_ptr<engine::Sprite> LoadSprite(const char* file) {
    const engine::FileCache files = Files();
    if (!files.Has(file)) return nullptr;
    const std::optional<std::string> bytes = files.Read(file, PromoLayout::kCachedImageMaxBytes);
    if (!bytes) return nullptr;
    return engine::Sprites::OfWholeTexture(engine::TextureFactory::FromPng(*bytes, file));
}

}  // namespace

std::string CrossPromoCache::GetCurrentGameId() { return PlayerPrefs::GetString(T::kCurrentGameIdKey); }

void CrossPromoCache::SetCurrentGameId(std::string_view id) {
    PlayerPrefs::SetString(T::kCurrentGameIdKey, id);
    PlayerPrefs::Save();
}

std::string CrossPromoCache::GetCurrentStoreUrl() { return PlayerPrefs::GetString(T::kCurrentStoreUrlKey); }

void CrossPromoCache::SetCurrentStoreUrl(std::string_view url) {
    PlayerPrefs::SetString(T::kCurrentStoreUrlKey, url);
    PlayerPrefs::Save();
}

bool CrossPromoCache::HasCurrentStoreUrl() { return PlayerPrefs::HasKey(T::kCurrentStoreUrlKey); }

bool CrossPromoCache::HasPopupImage() { return Files().Has(T::kPopupImageFile); }

int CrossPromoCache::GetShownCount() { return GetShownCount(GetCurrentGameId()); }

int CrossPromoCache::GetShownCount(std::string_view appID) {
    // An empty id would make the key the bare prefix, which belongs to no game.
    return appID.empty() ? 0 : PlayerPrefs::GetInt(ShownKey(appID), 0);
}

bool CrossPromoCache::WasClicked() { return WasClicked(GetCurrentGameId()); }

bool CrossPromoCache::WasClicked(std::string_view appID) {
    return !appID.empty() && PlayerPrefs::HasKey(ClickedKey(appID)) && PlayerPrefs::GetInt(ClickedKey(appID), 0) == 1;
}

void CrossPromoCache::IncrementShownCount() {
    const std::string id = GetCurrentGameId();
    if (id.empty()) return;
    // The id is read once above, so the count read and the count written belong to the same game:
    // a stored 2 becomes 3, a missing key becomes 1.
    PlayerPrefs::SetInt(ShownKey(id), GetShownCount(id) + 1);
    PlayerPrefs::Save();
}

void CrossPromoCache::MarkClicked() {
    const std::string id = GetCurrentGameId();
    if (id.empty()) return;
    PlayerPrefs::SetInt(ClickedKey(id), 1);
    PlayerPrefs::Save();
}

// FileLoader calls this when every entry of the feed has used up its turns, so that its next pass
// finds counts of 0 and no clicks. Counters of games that are not in the feed stay. With the link
// key gone, HasCurrentStoreUrl is false and the promotion is not ready until a new choice is kept.
// The picture files are left alone.
void CrossPromoCache::ResetPromoHistory(const PromoFile& feed) {
    for (const Game& game : feed.android) {
        if (PlayerPrefs::HasKey(ShownKey(game.appID))) PlayerPrefs::DeleteKey(ShownKey(game.appID));
    }
    for (const Game& game : feed.android) {
        if (PlayerPrefs::HasKey(ClickedKey(game.appID))) PlayerPrefs::DeleteKey(ClickedKey(game.appID));
    }
    PlayerPrefs::DeleteKey(T::kCurrentGameIdKey);
    PlayerPrefs::DeleteKey(T::kCurrentStoreUrlKey);
    PlayerPrefs::Save();
}

bool CrossPromoCache::SavePopupImage(const engine::Texture& texture) { return SaveImage(T::kPopupImageFile, texture); }

bool CrossPromoCache::SaveButtonImage(const engine::Texture& texture) {
    return SaveImage(T::kButtonImageFile, texture);
}

std::shared_ptr<engine::Sprite> CrossPromoCache::LoadPopupSprite() { return LoadSprite(T::kPopupImageFile); }

std::shared_ptr<engine::Sprite> CrossPromoCache::LoadButtonSprite() { return LoadSprite(T::kButtonImageFile); }

}  // namespace game
