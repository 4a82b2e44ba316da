#pragma once
// Downloads the promotion feed, chooses the game to promote now and caches its two pictures.
//
// One feed download (a timed sequence on this loader): GET the feed link (https only, bounded
// in size and time); a connection failure ends it with an error. Any answer that came, whatever
// its status, is read as the feed; the manager of the menu keeps it, and the chooser picks the
// first entry that is not this game, not clicked and shown fewer times than it may be. Its two
// pictures are then fetched side by side; once both have come (or failed), and only when the
// popup's picture is kept, the game and its store link become the current promotion and the
// button's picture is kept with them, so the popup never shows one game's picture for another
// game's link. The download then counts as loaded and reports its error text (none when
// nothing went wrong) to `onLoaded`.
//
// An answer that is no feed, a feed with nothing to choose, or no manager of the menu when it
// arrives ends the download quietly there: it is not counted as loaded and reports nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/promotion/PromoFile.h"

namespace engine { class Texture; }

namespace game {

// The entry the chooser picked, and its store link with the UTM parameters added.
struct PromoChoice {
    Game game;
    std::string storeUrl;
    const std::string& imageLink() const { return game.imageLink; }
    const std::string& buttonImageLink() const { return game.buttonImageLink; }
};

class FileLoader : public engine::Component {
public:
    using LoadedCallback = std::function<void(const std::optional<std::string>& errorText)>;

    // Called once, when a download begun by LoadPromoFile counts as loaded; may be empty.
    LoadedCallback onLoaded;
    // What went wrong in the current download; nothing when nothing did.
    std::optional<std::string> errorText;

    void LoadPromoFile(const std::string& url, LoadedCallback onLoaded);
    // Starts a download without touching `onLoaded` or `errorText`.
    void StartPromoFileDownload(const std::string& url);
    engine::Routine DownloadPromoFile(std::string url);

    // A picture being fetched: its texture once it came and read as a picture.
    struct FetchedPicture {
        std::shared_ptr<engine::Texture> texture;
        bool done = false;
    };
    // Fetches the picture at `url` into `into` (https only, bounded); a failure sets `errorText`.
    engine::Routine DownloadPromoImage(std::string url, std::shared_ptr<FetchedPicture> into);

    // The game to promote now, by the rules above; nothing when none qualifies or the feed is
    // unreadable (then `errorText` says so). When every entry has had its turns the counters and
    // clicks of the feed's games are forgotten and the rounds start again, at most once, and
    // only when some entry may be shown at all.
    std::optional<PromoChoice> ChoosePromoGame(const std::string& feedText);
    std::optional<PromoChoice> ChoosePromoGame(const PromoFile& feed);
    // The link with the remote UTM parameters added (their values escaped); the link as it is
    // when there are none; nothing when the parameters are not an object holding a text under
    // every UTM key.
    static std::optional<std::string> AddUtmParameters(const std::string& link);

private:
    engine::Routine PromoFileDownloadRoutine(std::string url);
    engine::Routine PromoImageDownloadRoutine(std::string url, std::shared_ptr<FetchedPicture> into);
    // Keeps the pictures of `choice` and, once its popup picture is kept, makes it the current
    // promotion.
    void KeepChoice(const PromoChoice& choice, const FetchedPicture& popup, const FetchedPicture& button);
};

}  // namespace game
