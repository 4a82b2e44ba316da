// The promotion feed downloaded from the tests' loopback server: what a good feed leaves in the
// cache, and that hostile answers (garbage, huge, wrong types, links that are not fetched,
// redirects, bad pictures) choose nothing and leave an earlier promotion whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/Png.h"
#include "game/resources/PromoTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoPrefab.h"
#include "game/services/promotion/FileLoader.h"
#include "support/PromoFeedServer.h"
#include "tests/game/services/promotion/PromoFixture.h"

namespace game {
namespace {

using testsupport::PromoFeedServer;

// The id the tests expect as current once the server's own feed at FeedUrl() has been chosen from,
// whether reached directly or through redirects.
constexpr const char* kHarbour = "games.example.harbourdrift";

class FeedDownloadTest : public testsupport::PromoFixture {
protected:
    // The base goes first: it sets the data folder and allows plain http to loopback, which a
    // manager needs before its download begins. A server that does not start is a fatal failure
    // here, so the test body is not run.
    void SetUp() override {
        PromoFixture::SetUp();
        ASSERT_TRUE(server->Start());
    }
    // A new visit of the menu whose manager downloads `link`; frames until its download counted
    // as loaded or `frames` went by.
    CrossPromoManager* Visit(const std::string& link, int frames = 30) {
        // Destroying alone is not enough: the frame lets the old manager go, so that the new one
        // does not meet it as the current instance.
        if (CrossPromoManager* old = CrossPromoManager::instance.Get()) {
            engine::Object::Destroy(old->gameObject());
            Frames(1);
        }
        // The link has to be set before the manager is made, because its download starts on
        // creation with the link set at that moment.
        AdAndAnalyticsManager::crossPromoFileLink = link;
        CrossPromoManager* manager = MakeManager();
        // The result is dropped on purpose. Some visits are meant to end with loaded still false;
        // those use up all the frames, and the caller checks the flag itself.
        RunUntil([] { return CrossPromoManager::loaded; }, frames);
        return manager;
    }
    // A feed of one game whose pictures are at these links.
    static std::string OneGame(const std::string& imageLink, const std::string& buttonLink,
                               const std::string& storeLink = "https://store.example/apps/one") {
        // The links go in unescaped, so they must hold no quotes or backslashes. Four showings let
        // the entry qualify while it has no saved counters, so that a visit gets as far as its
        // pictures.
        return R"({"android":[{"appID":"games.example.one","storeLink":")" + storeLink + R"(","imageLink":")" +
               imageLink + R"(","buttonImageLink":")" + buttonLink + R"(","noOfTimesToShow":4}]})";
    }
    static std::optional<engine::PngImage> Decoded(const std::string& bytes) { return engine::Png::Decode(bytes); }

    // The feed of these entries, their pictures on this server. An entry whose id is kNullId has
    // a null id; one whose id is empty has none.
    static constexpr const char* kNullId = "(null)";
    // The picture links of the given games are ignored in favour of the server's, and the name and
    // the multiple-displays flag are not written. An empty list gives {"android":[]}, which is
    // still a well-formed feed.
    std::string FeedOf(const std::vector<Game>& games) const {
        std::string json = R"({"android":[)";
        for (std::size_t i = 0; i < games.size(); ++i) {
            const Game& g = games[i];
            if (i > 0) json += ",";
            json += "{";
            if (g.appID == kNullId) {
                json += R"("appID":null,)";
            } else if (!g.appID.empty()) {
                json += R"("appID":")" + g.appID + R"(",)";
            }
            json += R"("storeLink":")" + g.storeLink + R"(","imageLink":")" + server->Url("/pictures/harbour-popup.png") +
                    R"(","buttonImageLink":")" + server->Url("/pictures/harbour-button.png") +
                    R"(","noOfTimesToShow":)" + std::to_string(g.noOfTimesToShow) + R"(,"doNotShowAfterClick":)" +
                    (g.doNotShowAfterClick ? "true" : "false") + "}";
        }
        return json + "]}";
    }

    // Held by pointer so that a test can replace it; the table of hostile answers starts a new one
    // for each row. Links made with Url() belong to the server that made them and have to be built
    // again after a replacement.
    std::unique_ptr<PromoFeedServer> server = std::make_unique<PromoFeedServer>();
};

TEST_F(FeedDownloadTest, AGoodFeedCommitsTheChosenGameWithBothItsPictures) {
    std::vector<std::pair<bool, std::string>> reports;
    AdAndAnalyticsManager::crossPromoFileLink = server->FeedUrl();
    // The callback must stay silent, which the empty reports below confirm.
    CrossPromoManager* manager = MakeManager();
    // Initialize ran on creation, without a callback: a second call does nothing.
    manager->Initialize([&](bool ok, const std::string& error) { reports.emplace_back(ok, error); });
    ASSERT_TRUE(RunUntil([] { return CrossPromoManager::loaded; }));

    EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), kHarbour);
    EXPECT_EQ(CrossPromoCache::GetCurrentStoreUrl(), "https://store.example/apps/details?id=games.example.harbourdrift");
    const std::optional<engine::PngImage> popup = Decoded(FileBytes(PromoTexts::kPopupImageFile));
    const std::optional<engine::PngImage> button = Decoded(FileBytes(PromoTexts::kButtonImageFile));
    // FileBytes gives an empty string for a file that cannot be read, so a printed size of 0 tells
    // an absent picture from one that was written but does not decode.
    ASSERT_TRUE(popup) << FileBytes(PromoTexts::kPopupImageFile).size();
    ASSERT_TRUE(button) << FileBytes(PromoTexts::kButtonImageFile).size();
    EXPECT_EQ(popup->width, PromoFeedServer::kPopupWidth);
    EXPECT_EQ(button->width, PromoFeedServer::kButtonWidth);
    // These limits come from the chosen entry of the feed; after a failed download the other tests
    // find the count at 0 instead.
    EXPECT_EQ(manager->gameNoOfTimesToShow, 3);
    EXPECT_TRUE(manager->gameDoNotShowAfterClick);
    EXPECT_FALSE(manager->gameAllowMultipleDisplays);
    ASSERT_EQ(manager->promoFile.android.size(), 2u);
    EXPECT_EQ(manager->promoFile.iOS.size(), 1u);
    EXPECT_TRUE(reports.empty());  // the second Initialize did nothing
    // The loader that Initialize added reported back and was let go.
    EXPECT_FALSE(manager->fileLoader);
    EXPECT_TRUE(manager->IsPromoReady());
}

// A saved state before the choice: shown counts and clicks per id.
struct Saved {
    std::vector<std::pair<std::string, int>> shown;
    // Ids alone are enough, since a click is recorded by the presence of a key and not by its
    // value.
    std::vector<std::string> clicked;
};

TEST_F(FeedDownloadTest, TheChooserTakesTheFirstEntryThatMayStillBeShown) {
    // Read from the running application, so that the rows about this game itself hold whatever
    // identifier the tests run under.
    const std::string own = engine::Application::identifier;
    const std::string unset = ServiceTexts::kUnset;
    struct Case {
        const char* name;
        std::vector<Game> feed;
        Saved before;
        std::string chosen;  // empty: none
        // Counts after the choice (a reset clears them).
        std::vector<std::pair<std::string, int>> shownAfter;
        std::vector<std::string> clickedAfter;
    };
    // Two rows traced. With a at 1 of 1, b clicked and c at 4 of 5, a and b are passed over and c
    // is taken; its count stays 4, since choosing is not showing. With a at 1 of 1 and b clicked,
    // nobody is left, but the last entry, b, allows 2 showings and is not this game: the counts
    // return to 0, the clicks are removed and a is taken.
    const std::vector<Case> cases = {
        {"the first that qualifies, in list order", {Entry("a", 3), Entry("b", 3)}, {}, "a", {}, {}},
        {"this game itself is passed over", {Entry(own, 3), Entry("b", 3)}, {}, "b", {}, {}},
        {"the unset text and a null or missing id are passed over",
         {Entry(unset, 3), Entry(kNullId, 3), Entry("", 3), Entry("c", 3)}, {}, "c", {}, {}},
        {"an entry at its cap is passed over", {Entry("a", 2), Entry("b", 2)}, {{{"a", 2}, {"b", 1}}, {}}, "b",
         {{"a", 2}, {"b", 1}}, {}},
        {"no showings allowed, never chosen", {Entry("a", 0), Entry("b", -1), Entry("c", 1)}, {}, "c", {}, {}},
        {"a clicked game is passed over whatever its flag says", {Entry("a", 3, false), Entry("b", 3)},
         {{}, {"a"}}, "b", {}, {"a"}},
        {"each entry is judged by its own counters", {Entry("a", 1), Entry("b", 1), Entry("c", 5)},
         {{{"a", 1}, {"c", 4}}, {"b"}}, "c", {{"a", 1}, {"c", 4}}, {"b"}},
        {"all had their turns, the last counts: the rounds start again", {Entry("a", 1), Entry("b", 2)},
         {{{"a", 1}, {"b", 1}}, {"b"}}, "a", {{"a", 0}, {"b", 0}}, {}},
        {"all had their turns, the last is this game: nothing, and nothing reset", {Entry("a", 1), Entry(own, 3)},
         {{{"a", 1}}, {}}, "", {{"a", 1}}, {}},
        {"no entry may ever be shown: the chooser ends, nothing reset", {Entry("a", 0), Entry("b", -2)},
         {{{"a", 3}}, {"b"}}, "", {{"a", 3}}, {"b"}},
        {"an empty list", {}, {}, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the counters and also the current id and link of the row before. Without it a row
        // that chooses nothing would still find the earlier id, as a failed download leaves the
        // cache alone. It must come before the row's own counters are set.
        engine::PlayerPrefs::DeleteAll();
        for (const auto& [id, n] : c.before.shown) SetShown(id, n);
        for (const std::string& id : c.before.clicked) SetClicked(id);
        server->Serve("/table.json", FeedOf(c.feed));
        Visit(server->Url("/table.json"));
        // A choice becomes the current promotion with its pictures; none ends the download
        // before it counts as loaded.
        EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), c.chosen);
        EXPECT_EQ(CrossPromoManager::loaded, !c.chosen.empty());
        if (!c.chosen.empty()) {
            // Entry builds the store link from the id alone, so the 0 showings given here do not
            // matter.
            EXPECT_EQ(CrossPromoCache::GetCurrentStoreUrl(), Entry(c.chosen, 0).storeLink);
        }
        // Checks just the ids the row lists; a row with an empty list says nothing about counts.
        for (const auto& [id, n] : c.shownAfter) EXPECT_EQ(Shown(id), n) << id;
        for (const Game& g : c.feed) {
            // Clicks are checked for each entry of the feed, listed or not. In the row that starts
            // the rounds again, b was clicked before and is not listed, so its click must be gone.
            const bool clicked = std::find(c.clickedAfter.begin(), c.clickedAfter.end(), g.appID) != c.clickedAfter.end();
            EXPECT_EQ(Clicked(g.appID), clicked) << g.appID;
        }
    }
}

TEST_F(FeedDownloadTest, TheStoreLinkTakesTheUtmParametersThatAreThere) {
    const std::string link = "https://store.example/apps/details?id=games.example.harbourdrift";
    struct Case {
        const char* name;
        std::string parameters;
        std::string url;  // empty: nothing chosen
    };
    // An empty value and a missing key differ: an empty one is left out of the link, while a
    // missing one makes the whole choice fail, so neither link nor id is saved.
    const std::vector<Case> cases = {
        {"absent", "", link},
        {"the unset text", ServiceTexts::kUnset, link},
        {"every value empty", R"({"utm_source":"","utm_medium":"","utm_campaign":"","utm_term":"","utm_content":""})",
         link},
        {"two of them",
         R"({"utm_source":"overtake","utm_medium":"","utm_campaign":"menu","utm_term":"","utm_content":""})",
         link + "&utm_source=overtake&utm_campaign=menu"},
        {"a key missing", R"({"utm_source":"overtake"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        // Set before the visit, because the store link is put together while the game is being
        // chosen.
        AdAndAnalyticsManager::crossPromoUtmParameters = c.parameters;
        Visit(server->FeedUrl());
        EXPECT_EQ(CrossPromoCache::GetCurrentStoreUrl(), c.url);
        EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), c.url.empty() ? "" : kHarbour);
    }
}

TEST_F(FeedDownloadTest, ALoaderOfItsOwnReportsItsErrorTextOnce) {
    std::vector<std::optional<std::string>> reports;
    // A visit to a path with no feed gives a manager to attach the loader to without its own
    // download choosing a game.
    CrossPromoManager* manager = Visit(server->Url("/missing.json"), 5);
    auto* loader = manager->gameObject()->AddComponent<FileLoader>();
    const auto report = [&](const std::optional<std::string>& error) { reports.push_back(error); };
    loader->LoadPromoFile(server->FeedUrl(), report);
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    loader->LoadPromoFile("http://example.com/feed.json", report);  // refused before any connection
    ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }));
    // A few frames more, so that a report made twice would show up in the count below.
    Frames(3);
    ASSERT_EQ(reports.size(), 2u);
    // An empty optional is the report of success; a failure carries its text.
    EXPECT_FALSE(reports[0]);
    ASSERT_TRUE(reports[1]);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the prefix.
    EXPECT_EQ(reports[1]->rfind(PromoTexts::kDownloadErrorPrefix, 0), 0u) << *reports[1];
}

TEST_F(FeedDownloadTest, AnUnsetOrEmptyFeedLinkRequestsNothing) {
    for (const std::string& link : {std::string(), std::string(ServiceTexts::kUnset)}) {
        SCOPED_TRACE(link);
        std::optional<std::string> error;
        CrossPromoManager* manager = Visit(link, 1);
        auto* loader = manager->gameObject()->AddComponent<FileLoader>();
        loader->LoadPromoFile(link, [&](const std::optional<std::string>& e) { error = e; });
        // No frame runs between the call and these checks: the loader must report the missing link
        // from within LoadPromoFile, and neither it nor the manager may have a request under way.
        EXPECT_EQ(engine::HttpClient::PendingCount(), 0);
        EXPECT_EQ(error, PromoTexts::kMissingLink);
        EXPECT_TRUE(CrossPromoManager::loaded);
    }
}

TEST_F(FeedDownloadTest, ANewGameWhosePopupPictureFailsLeavesTheEarlierPromotionWhole) {
    KeepEarlierPromotion();
    // Taken before the visit as well as the load, so the comparison below covers both downloads.
    const Kept before = WhatIsKept();
    std::optional<std::string> error;
    // The feed and the button picture stay good; the popup alone fails, which tests that the two
    // pictures are kept together or not at all.
    server->Serve("/pictures/harbour-popup.png", "<html>gone</html>", 404, "text/html");
    CrossPromoManager* manager = Visit(server->Url("/missing.json"), 3);
    auto* loader = manager->gameObject()->AddComponent<FileLoader>();
    // Reset by hand so that RunUntil waits for this load and is not satisfied by a flag left from
    // the manager's own download.
    CrossPromoManager::loaded = false;
    loader->LoadPromoFile(server->FeedUrl(), [&](const std::optional<std::string>& e) { error = e; });
    ASSERT_TRUE(RunUntil([] { return CrossPromoManager::loaded; }));
    // The button picture was fetched, yet the comparison of the kept files shows that it was not
    // stored on its own.
    EXPECT_EQ(server->Hits("/pictures/harbour-button.png"), 1);
    EXPECT_EQ(WhatIsKept(), before);
    EXPECT_EQ(error, PromoTexts::kMissingImage);
    // The manager keeps the limits of no game rather than the new game's.
    EXPECT_EQ(manager->gameNoOfTimesToShow, 0);
}

TEST_F(FeedDownloadTest, HostileAnswersChooseNothingAndLeaveTheCacheWhole) {
    // A valid picture, 2049 pixels by 1 at four bytes each, 8196 bytes in all, so it is its width
    // that gets it refused.
    const std::string png2049 = engine::Png::Encode(2049, 1, std::vector<std::uint8_t>(2049 * 4, 200),
                                                    engine::Png::Alpha::Opaque)
                                    .value();
    struct Case {
        const char* name;
        // Path served with a body and status before the visit (none when the path is empty).
        std::string path, body;
        int status;
        // The feed link, relative to the server unless it has a scheme.
        std::string link;
        bool loaded;  // the download still counts as loaded
    };
    const std::string feed = "/hostile.json";
    // The flag follows where the download ends. A link or transfer that is refused counts as
    // loaded, and so does a failed picture; a body that arrives but yields no game does not, even
    // with status 500. The garbage gives its length, 14, because it begins with a zero byte at
    // which a plain literal would end. In the wrong types, 2.5 is no whole number and 1e12 does
    // not fit an int.
    const std::vector<Case> cases = {
        {"garbage", feed, std::string("\x00\xff{{{ not json", 14), 200, feed, false},
        {"a body over the feed's size cap", feed, std::string(300 * 1024, ' ') + "{}", 200, feed, true},
        {"nested deeper than the reader goes", feed, std::string(5000, '[') + std::string(5000, ']'), 200, feed, false},
        {"entries of the wrong types", feed,
         R"({"android":[{"appID":5,"noOfTimesToShow":"3"},{"appID":["x"],"noOfTimesToShow":2},7,null,
            {"appID":"games.example.frac","noOfTimesToShow":2.5},{"appID":"games.example.big","noOfTimesToShow":1e12}]})",
         200, feed, false},
        {"an error page", feed, "<html><body>Internal error</body></html>", 500, feed, false},
        {"a feed link over plain http to another host", "", "", 0, "http://example.com/feed.json", true},
        {"a feed link of another scheme", "", "", 0, "file:///etc/passwd", true},
        {"more redirects than are followed", "", "", 0, "/redirect/4/feed.json", true},
        {"picture links over plain http to another host", feed,
         OneGame("http://example.com/p.png", "http://example.com/b.png"), 200, feed, true},
        {"a picture that is no PNG", feed, OneGame("{{base}}/bad.png", "{{base}}/bad.png"), 200, feed, true},
        {"a picture wider than decoded", feed, OneGame("{{base}}/wide.png", "{{base}}/wide.png"), 200, feed, true},
        {"a picture over the pictures' size cap", feed, OneGame("{{base}}/huge.png", "{{base}}/huge.png"), 200, feed,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each row, so that no path served for an earlier row is still answered.
        server = std::make_unique<PromoFeedServer>();
        ASSERT_TRUE(server->Start());
        engine::PlayerPrefs::DeleteAll();
        // Has to follow DeleteAll, which would otherwise wipe the id and link saved here, and
        // precede the snapshot.
        KeepEarlierPromotion();
        const Kept before = WhatIsKept();
        // The first eight bytes are the real PNG signature, so a check of the signature alone
        // would let this through.
        server->Serve("/bad.png", "\x89PNG\r\n\x1a\n but not really", 200, "image/png");
        server->Serve("/wide.png", png2049, 200, "image/png");
        server->Serve("/huge.png", std::string(5 * 1024 * 1024, 'x'), 200, "image/png");
        if (!c.path.empty()) {
            std::string body = c.body;
            // The server's address is known only now, so the rows carry a mark of 8 characters in
            // its place. OneGame puts it in twice, once for each picture, hence the loop.
            for (std::size_t at = body.find("{{base}}"); at != std::string::npos; at = body.find("{{base}}")) {
                body.replace(at, 8, server->Url(""));
            }
            server->Serve(c.path, body, c.status);
        }
        // A colon marks a link with a scheme, which is used as it stands; "/hostile.json" has none
        // and gets the server's address in front.
        const std::string link = c.link.find(':') == std::string::npos ? server->Url(c.link) : c.link;
        CrossPromoManager* manager = Visit(link, 20);
        Frames(3);
        EXPECT_EQ(CrossPromoManager::loaded, c.loaded);
        EXPECT_EQ(WhatIsKept(), before);
        EXPECT_EQ(manager->gameNoOfTimesToShow, 0);
        EXPECT_EQ(engine::Object::FindFirstObjectOfType<CrossPromoPrefab>(), nullptr);
    }
}

// The other side of the limit: the hostile table has four redirects refused, here three still lead
// to the feed.
TEST_F(FeedDownloadTest, ThreeRedirectsAreFollowed) {
    Visit(server->Url("/redirect/3/feed.json"));
    EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), kHarbour);
}

}  // namespace
}  // namespace game
