#pragma once
// The promotion feed: a JSON document listing the games the game promotes, with their store
// links, pictures and show limits. A key that is missing, or holds a value of another type,
// leaves its field at the default; texts that are absent read as empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One promoted game of the feed.
struct Game {
    std::string name;
    // Package identifier of the promoted game: the key of its saved counters. Empty when absent.
    std::string appID;
    std::string storeLink;
    std::string imageLink;
    std::string buttonImageLink;
    // How many times the game may be shown.
    int noOfTimesToShow = 0;
    // Once clicked, the popup no longer shows this game.
    bool doNotShowAfterClick = true;
    // The popup may show more than once per menu visit.
    bool allowMultipleDisplaysPerSession = false;

    bool operator==(const Game&) const = default;
};

struct PromoFile {
    std::vector<Game> android;
    // Read with the document, never used.
    std::vector<Game> iOS;

    // The feed in `text`, or nothing when it is not a feed document: not JSON, not an object,
    // or without an `android` list. Never throws, whatever the text holds.
    static std::optional<PromoFile> Parse(std::string_view text);
};

}  // namespace game
