/*
 * Calls the loader's choice of a game and its building of store links directly, on feeds made in
 * memory or given as text, with no feed server. The fixture makes a manager and then a loader on a
 * separate object. A choice weighs the saved counters of the feed's entries and joins the UTM
 * parameters to the store link; it comes back empty when any of this fails. Those parameters are
 * static state of AdAndAnalyticsManager, so a test sets them before it calls the loader.
 */
#include "game/services/promotion/FileLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
        // The loader gets an object of its own, so that a test can destroy the manager and go on
        // using the loader.
        loader = engine::Object::Create("Loader")->AddComponent<FileLoader>();
    }
    // Not owned here: once the manager's object is destroyed and a frame has run, this pointer
    // must not be used.
    CrossPromoManager* manager = nullptr;
    FileLoader* loader = nullptr;
};

TEST_F(FileLoaderTest, TheChooserCreditsNoOtherGameWithTheCurrentOnesCounters) {
    // The current game has been shown to its cap and clicked; the entries examined before the
    // chosen one must neither take its counters nor become current.
    CrossPromoCache::SetCurrentGameId("current");
    SetShown("current", 3);
    SetClicked("current");
    PromoFile feed;
    feed.android = {Entry("current", 3), Entry("next", 3)};
    manager->promoFile = feed;
    // "current" is at 3 of 3 and clicked, so it is passed over; "next" stands at 0 of 3 and is
    // taken.
    const std::optional<PromoChoice> choice = loader->ChoosePromoGame(feed);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->game.appID, "next");
    // Choosing only returns the choice. The saved id stays as it was, so a later failure can leave
    // the earlier promotion in place.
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
    // No parameters give the link back unchanged, whereas parameters that cannot be read give
    // nullopt. The first one added follows "&" if the link already has a query and "?" if not. In
    // "a&b=c #d" the characters & = space # become %26 %3D %20 %23, so the text stays one value;
    // "ü" is escaped as its two UTF-8 bytes, %C3%BC.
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
    // With the parameters unset the same feed yields a choice, which shows that the failure above
    // came from the parameters and not from the entry.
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
        // Cleared for each text, or the error of the one before would satisfy the check.
        loader->errorText.reset();
        // The explicit std::string selects the overload that parses text rather than the one that
        // takes a PromoFile.
        EXPECT_FALSE(loader->ChoosePromoGame(std::string(text)));
        EXPECT_EQ(loader->errorText, PromoTexts::kUnreadableFeed);
    }
    engine::Object::Destroy(manager->gameObject());
    Frames(1);
    ASSERT_FALSE(CrossPromoManager::instance);
    // The entry would qualify, at 0 of 3 showings, so it is the absence of the manager that leaves
    // the choice empty.
    EXPECT_FALSE(loader->ChoosePromoGame(feed));
}

}  // namespace
}  // namespace game
