#include "game/services/promotion/FileLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "game/resources/PromoTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "tests/game/services/promotion/PromoFixture.h"

namespace game {
namespace {

class FileLoaderTest : public testsupport::PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        manager = MakeManager();
        loader = engine::Object::Create("Loader")->AddComponent<FileLoader>();
    }
    CrossPromoManager* manager = nullptr;
    FileLoader* loader = nullptr;
};

// A saved state before the choice: shown counts and clicks per id, and the current game.
struct Saved {
    std::vector<std::pair<std::string, int>> shown;
    std::vector<std::string> clicked;
};

TEST_F(FileLoaderTest, TheChooserTakesTheFirstEntryThatMayStillBeShown) {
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
    const std::vector<Case> cases = {
        {"the first that qualifies, in list order", {Entry("a", 3), Entry("b", 3)}, {}, "a", {}, {}},
        {"this game itself is passed over", {Entry(own, 3), Entry("b", 3)}, {}, "b", {}, {}},
        {"the unset text and an empty or missing id are passed over",
         {Entry(unset, 3), Entry("", 3), Entry("c", 3)}, {}, "c", {}, {}},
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
        {"no entry may ever be shown: nothing, and nothing reset", {Entry("a", 0), Entry("b", -2)},
         {{{"a", 3}}, {"b"}}, "", {{"a", 3}}, {"b"}},
        {"an empty list", {}, {}, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        for (const auto& [id, n] : c.before.shown) SetShown(id, n);
        for (const std::string& id : c.before.clicked) SetClicked(id);
        PromoFile feed;
        feed.android = c.feed;
        manager->promoFile = feed;

        const std::optional<PromoChoice> choice = loader->ChoosePromoGame(feed);
        EXPECT_EQ(choice ? choice->game.appID : std::string(), c.chosen);
        if (choice) {
            EXPECT_EQ(choice->imageLink(), Entry(c.chosen, 0).imageLink);
        }
        for (const auto& [id, n] : c.shownAfter) EXPECT_EQ(Shown(id), n) << id;
        for (const Game& g : c.feed) {
            const bool clicked = std::find(c.clickedAfter.begin(), c.clickedAfter.end(), g.appID) != c.clickedAfter.end();
            EXPECT_EQ(Clicked(g.appID), clicked) << g.appID;
        }
        // Choosing commits nothing: the current game is set only once its picture is kept.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(PromoTexts::kCurrentGameIdKey));
        EXPECT_FALSE(CrossPromoCache::HasCurrentStoreUrl());
    }
}

TEST_F(FileLoaderTest, TheChooserCreditsNoOtherGameWithTheCurrentOnesCounters) {
    // The current game has been shown to its cap and clicked; the entries examined before the
    // chosen one must neither take its counters nor become current.
    CrossPromoCache::SetCurrentGameId("current");
    SetShown("current", 3);
    SetClicked("current");
    PromoFile feed;
    feed.android = {Entry("current", 3), Entry("next", 3)};
    manager->promoFile = feed;
    const std::optional<PromoChoice> choice = loader->ChoosePromoGame(feed);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->game.appID, "next");
    EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), "current");
    EXPECT_EQ(Shown("next"), 0);
    EXPECT_FALSE(Clicked("next"));
}

TEST_F(FileLoaderTest, UtmParametersAreAddedEscapedOrNotAtAll) {
    const std::string link = "https://store.example/apps/details?id=games.example.a";
    const std::string all =
        R"({"utm_source":"overtake","utm_medium":"popup","utm_campaign":"spring","utm_term":"bikes","utm_content":"v2"})";
    struct Case {
        const char* name;
        std::string parameters;
        std::string link;
        std::optional<std::string> result;
    };
    const std::vector<Case> cases = {
        {"none", "", link, link},
        {"the unset text is none", ServiceTexts::kUnset, link, link},
        {"all five, in their order", all, link,
         link + "&utm_source=overtake&utm_medium=popup&utm_campaign=spring&utm_term=bikes&utm_content=v2"},
        {"a link without a query gets one", all, "https://store.example/a",
         "https://store.example/a?utm_source=overtake&utm_medium=popup&utm_campaign=spring&utm_term=bikes&utm_content=v2"},
        {"an empty value is left out",
         R"({"utm_source":"","utm_medium":"popup","utm_campaign":"","utm_term":"","utm_content":""})", link,
         link + "&utm_medium=popup"},
        {"values cannot add parameters of their own",
         R"({"utm_source":"a&b=c #d","utm_medium":"","utm_campaign":"","utm_term":"","utm_content":"ü"})", link,
         link + "&utm_source=a%26b%3Dc%20%23d&utm_content=%C3%BC"},
        {"a missing key fails",
         R"({"utm_source":"a","utm_medium":"b","utm_campaign":"c","utm_term":"d"})", link, std::nullopt},
        {"a value that is no text fails",
         R"({"utm_source":1,"utm_medium":"","utm_campaign":"","utm_term":"","utm_content":""})", link, std::nullopt},
        {"not an object fails", R"(["utm_source"])", link, std::nullopt},
        {"not JSON fails", "utm_source=a", link, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdAndAnalyticsManager::crossPromoUtmParameters = c.parameters;
        EXPECT_EQ(FileLoader::AddUtmParameters(c.link), c.result);
    }
}

TEST_F(FileLoaderTest, AFeedIsChosenFromOnlyWhenTheUtmParametersCanBeAdded) {
    PromoFile feed;
    feed.android = {Entry("a", 3)};
    manager->promoFile = feed;
    AdAndAnalyticsManager::crossPromoUtmParameters = R"({"utm_source":"x"})";
    EXPECT_FALSE(loader->ChoosePromoGame(feed));
    EXPECT_EQ(loader->errorText, PromoTexts::kUnreadableFeed);
    AdAndAnalyticsManager::crossPromoUtmParameters = ServiceTexts::kUnset;
    const std::optional<PromoChoice> choice = loader->ChoosePromoGame(feed);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->storeUrl, Entry("a", 3).storeLink);
}

TEST_F(FileLoaderTest, NothingIsChosenWithoutAManagerOrFromTextThatIsNoFeed) {
    PromoFile feed;
    feed.android = {Entry("a", 3)};
    for (const char* text : {"", "null", "[]", "{}", R"({"android": {}})", R"({"android": 5})", "{\"android\": ["}) {
        SCOPED_TRACE(text);
        loader->errorText.reset();
        EXPECT_FALSE(loader->ChoosePromoGame(std::string(text)));
        EXPECT_EQ(loader->errorText, PromoTexts::kUnreadableFeed);
    }
    engine::Object::Destroy(manager->gameObject());
    Frames(1);
    ASSERT_FALSE(CrossPromoManager::instance);
    EXPECT_FALSE(loader->ChoosePromoGame(feed));
}

}  // namespace
}  // namespace game
