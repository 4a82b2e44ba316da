#pragma once
// What the cross-promotion keeps between runs: the game being promoted now (its id and its store
// link with the UTM parameters), per promoted game how often it was shown and whether it was
// clicked (plain preference store), and the two pictures of the game being promoted (PNG files
// in the persistent data folder, each replaced whole when rewritten, never deleted).
//
// The per-game operations without an id work on the current game; with none stored they read
// 0 and false and write nothing. Every write is flushed to disk at once.
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace game {

struct PromoFile;

class CrossPromoCache {
public:
    static std::string GetCurrentGameId();
    static void SetCurrentGameId(std::string_view id);
    static std::string GetCurrentStoreUrl();
    static void SetCurrentStoreUrl(std::string_view url);
    static bool HasCurrentStoreUrl();
    static bool HasPopupImage();

    // Shown count and clicked flag of the current game, or of the game `appID`.
    static int GetShownCount();
    static int GetShownCount(std::string_view appID);
    static bool WasClicked();
    static bool WasClicked(std::string_view appID);
    static void IncrementShownCount();
    static void MarkClicked();

    // Forgets the counters and clicks of every game of `feed`, and the current game.
    static void ResetPromoHistory(const PromoFile& feed);

    // Encodes the picture as PNG and replaces the file with it; false when it could not (the
    // old file is then as it was).
    static bool SavePopupImage(const engine::Texture& texture);
    static bool SaveButtonImage(const engine::Texture& texture);
    // A sprite of the whole picture in the file; null when there is none or it is no picture.
    static std::shared_ptr<engine::Sprite> LoadPopupSprite();
    static std::shared_ptr<engine::Sprite> LoadButtonSprite();
};

}  // namespace game
