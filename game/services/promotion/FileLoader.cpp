#include "game/services/promotion/FileLoader.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/Json.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"

namespace game {

namespace {

namespace T = PromoTexts;
namespace L = PromoLayout;

bool IsUnsetText(const std::string& text) { return text.empty() || text == ServiceTexts::kUnset; }

// A text as it may stand in a query: letters, digits and "-._~" as they are, every other byte
// as %XX, so no value can end the query early or add parameters of its own.
std::string EscapeQueryValue(const std::string& value) {
    std::string out;
    for (const unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

engine::HttpOptions Bounds(std::size_t maxBytes, int timeoutMs) {
    engine::HttpOptions options;
    options.connectTimeoutMs = L::kConnectTimeoutMs;
    options.timeoutMs = timeoutMs;
    options.maxBodyBytes = maxBytes;
    return options;
}

bool IsSuccessStatus(int status) { return status >= 200 && status < 300; }

// The waits below are named: GCC 12 destroys a braced awaiter that holds a lambda a second time
// when the routine ends.

}  // namespace

void FileLoader::LoadPromoFile(const std::string& url, LoadedCallback onLoadedCallback) {
    errorText.reset();
    onLoaded = std::move(onLoadedCallback);
    StartRoutine(DownloadPromoFile(url));
}

void FileLoader::StartPromoFileDownload(const std::string& url) { StartRoutine(DownloadPromoFile(url)); }

engine::Routine FileLoader::DownloadPromoFile(std::string url) { return PromoFileDownloadRoutine(std::move(url)); }

engine::Routine FileLoader::DownloadPromoImage(std::string url, std::shared_ptr<FetchedPicture> into) {
    return PromoImageDownloadRoutine(std::move(url), std::move(into));
}

engine::Routine FileLoader::PromoFileDownloadRoutine(std::string url) {
    // The unset text is the link's built-in default: there is nothing to fetch.
    if (IsUnsetText(url)) {
        errorText = T::kMissingLink;
    } else {
        const engine::HttpRequest request =
            engine::HttpClient::Get(url, this, {}, Bounds(L::kFeedMaxBytes, L::kFeedTimeoutMs));
        engine::WaitUntil answered{[request] { return request.IsDone(); }};
        co_await answered;
        const engine::HttpResponse& response = request.Response();
        if (response.IsError()) {
            errorText = T::kDownloadErrorPrefix + response.errorText;
        } else {
            // Whatever status came, the body is taken as the feed.
            CrossPromoManager* manager = CrossPromoManager::instance.Get();
            if (manager == nullptr) co_return;
            const std::optional<PromoFile> feed = PromoFile::Parse(response.body);
            if (!feed) {
                errorText = T::kUnreadableFeed;
                co_return;
            }
            manager->promoFile = *feed;
            const std::optional<PromoChoice> choice = ChoosePromoGame(*feed);
            if (!choice) co_return;
            const auto button = std::make_shared<FetchedPicture>();
            const auto popup = std::make_shared<FetchedPicture>();
            StartRoutine(DownloadPromoImage(choice->buttonImageLink(), button));
            engine::Routine popupDownload = DownloadPromoImage(choice->imageLink(), popup);
            co_await popupDownload;
            if (!button->done) {
                engine::WaitUntil buttonCame{[button] { return button->done; }};
                co_await buttonCame;
            }
            KeepChoice(*choice, *popup, *button);
        }
    }
    CrossPromoManager::loaded = true;
    if (onLoaded) {
        const LoadedCallback callback = std::move(onLoaded);
        onLoaded = nullptr;
        callback(errorText);
    }
}

engine::Routine FileLoader::PromoImageDownloadRoutine(std::string url, std::shared_ptr<FetchedPicture> into) {
    const engine::HttpRequest request =
        engine::HttpClient::Get(url, this, {}, Bounds(L::kImageMaxBytes, L::kImageTimeoutMs));
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_await answered;
    const engine::HttpResponse& response = request.Response();
    if (response.IsError()) {
        errorText = T::kImageErrorPrefix + response.errorText;
    } else {
        if (IsSuccessStatus(response.status)) into->texture = engine::TextureFactory::FromPng(response.body);
        if (into->texture == nullptr) errorText = T::kMissingImage;
    }
    into->done = true;
}

void FileLoader::KeepChoice(const PromoChoice& choice, const FetchedPicture& popup, const FetchedPicture& button) {
    // Without its popup picture the game is not promoted: the earlier promotion stays whole.
    if (popup.texture == nullptr || !CrossPromoCache::SavePopupImage(*popup.texture)) return;
    CrossPromoCache::SetCurrentGameId(choice.game.appID);
    CrossPromoCache::SetCurrentStoreUrl(choice.storeUrl);
    if (CrossPromoManager* manager = CrossPromoManager::instance.Get()) {
        manager->gameNoOfTimesToShow = choice.game.noOfTimesToShow;
        manager->gameDoNotShowAfterClick = choice.game.doNotShowAfterClick;
        manager->gameAllowMultipleDisplays = choice.game.allowMultipleDisplaysPerSession;
    }
    if (button.texture != nullptr) CrossPromoCache::SaveButtonImage(*button.texture);
}

std::optional<PromoChoice> FileLoader::ChoosePromoGame(const std::string& feedText) {
    const std::optional<PromoFile> feed = PromoFile::Parse(feedText);
    if (!feed) {
        errorText = T::kUnreadableFeed;
        return std::nullopt;
    }
    return ChoosePromoGame(*feed);
}

std::optional<PromoChoice> FileLoader::ChoosePromoGame(const PromoFile& feed) {
    if (CrossPromoManager::instance.Get() == nullptr) {
        errorText = T::kUnreadableFeed;
        return std::nullopt;
    }
    const auto promotable = [](const Game& game) {
        return !IsUnsetText(game.appID) && game.appID != engine::Application::identifier;
    };
    // A feed none of whose games may ever be shown has nothing to promote, now or after its
    // rounds start again: it is not worth forgetting the history for.
    const bool anyShowable = std::any_of(feed.android.begin(), feed.android.end(), [&](const Game& game) {
        return promotable(game) && game.noOfTimesToShow > 0;
    });
    const std::vector<Game>& games = feed.android;
    const int count = static_cast<int>(games.size());
    bool historyReset = false;
    for (int i = 0; i < count; ++i) {
        const Game& game = games[static_cast<std::size_t>(i)];
        if (!promotable(game)) continue;
        // Each entry's own counters decide; only the chosen one becomes the current game.
        if (!CrossPromoCache::WasClicked(game.appID) && CrossPromoCache::GetShownCount(game.appID) < game.noOfTimesToShow) {
            std::optional<std::string> storeUrl = AddUtmParameters(game.storeLink);
            if (!storeUrl) {
                errorText = T::kUnreadableFeed;
                return std::nullopt;
            }
            return PromoChoice{game, std::move(*storeUrl)};
        }
        if (i == count - 1) {
            // Every entry has had its turns: the rounds start again, once; then the first
            // showable entry qualifies.
            if (historyReset || !anyShowable) return std::nullopt;
            CrossPromoCache::ResetPromoHistory(feed);
            historyReset = true;
            i = -1;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FileLoader::AddUtmParameters(const std::string& link) {
    const std::string& parameters = AdAndAnalyticsManager::crossPromoUtmParameters;
    // The unset text is the built-in default of the parameters: there are none.
    if (IsUnsetText(parameters)) return link;
    const std::optional<engine::Json> object = engine::Json::Parse(parameters);
    if (!object || !object->IsObject()) return std::nullopt;
    std::string result = link;
    bool hasQuery = result.find(T::kQueryStart) != std::string::npos;
    for (const T::UtmParameter& parameter : T::kUtmParameters) {
        const engine::Json value = (*object)[parameter.key];
        if (!value.IsString()) return std::nullopt;
        const std::string text = value.AsString();
        if (text.empty()) continue;
        result += hasQuery ? T::kQueryJoin : T::kQueryStart;
        hasQuery = true;
        result += parameter.prefix + EscapeQueryValue(text);
    }
    engine::Log::Info(T::kStoreUrlLogLabel + result);
    return result;
}

}  // namespace game
