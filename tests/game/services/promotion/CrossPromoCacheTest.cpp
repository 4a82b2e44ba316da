/*
 * Checks what the promotion cache keeps between runs: the current game's id and store link and the
 * per-game counters in PlayerPrefs, and the two pictures as files in the data folder. The
 * preferences are opened at the fixture's path before each test, since the cache reads and writes
 * through them. Calls without a game id act on the current game, so a test sets that game first
 * unless its absence is the point.
 */
#include "game/services/promotion/CrossPromoCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Sprite.h"
#include "game/resources/PromoTexts.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/promotion/PromoFile.h"
#include "tests/game/services/promotion/PromoFixture.h"

namespace game {
namespace {

class CrossPromoCacheTest : public testsupport::PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    }
};

TEST_F(CrossPromoCacheTest, EveryWriteReachesTheDiskAtOnce) {
    PromoFile feed;
    feed.android = {Entry("a", 2), Entry("b", 2)};
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"the current game", [] { CrossPromoCache::SetCurrentGameId("a"); }},
        {"its store link", [] { CrossPromoCache::SetCurrentStoreUrl("https://store.example/a"); }},
        {"a showing", [] { CrossPromoCache::IncrementShownCount(); }},
        {"a click", [] { CrossPromoCache::MarkClicked(); }},
        {"the display-opportunity counter", [] { CrossPromoManager::SavePromoCounter(3); }},
        {"the history reset", [feed] { CrossPromoCache::ResetPromoHistory(feed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A showing or a click is recorded only for a current game, so one is set before every
        // case. Saving it leaves nothing pending, and a pending change found after the write can
        // come only from the write itself.
        engine::PlayerPrefs::SetString(PromoTexts::kCurrentGameIdKey, "a");
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        c.write();
        EXPECT_EQ(engine::PlayerPrefs::PendingChangeCount(), 0);
    }
    // And after a restart the values are there.
    CrossPromoCache::SetCurrentGameId("b");
    CrossPromoCache::IncrementShownCount();
    CrossPromoManager::SavePromoCounter(5);
    // Closing and opening the store again makes the values come from the disk and not from memory.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), "b");
    // The showing among the cases above was counted for "a", so "b" has just the one made after it
    // became current.
    EXPECT_EQ(CrossPromoCache::GetShownCount(), 1);
    EXPECT_EQ(CrossPromoManager::LoadPromoCounter(), 5);
}

TEST_F(CrossPromoCacheTest, TheCurrentGamesCountersAreItsOwnAndNoneWithoutACurrentGame) {
    CrossPromoCache::IncrementShownCount();
    CrossPromoCache::MarkClicked();
    EXPECT_EQ(CrossPromoCache::GetShownCount(), 0);
    EXPECT_FALSE(CrossPromoCache::WasClicked());
    // Without a current game the key would be the bare prefix. The default of -1 tells a key that
    // was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PromoTexts::kShownCountPrefix, -1), -1);

    CrossPromoCache::SetCurrentGameId("a");
    CrossPromoCache::IncrementShownCount();
    CrossPromoCache::IncrementShownCount();
    CrossPromoCache::MarkClicked();
    EXPECT_EQ(CrossPromoCache::GetShownCount(), 2);
    EXPECT_EQ(CrossPromoCache::GetShownCount("a"), 2);
    EXPECT_TRUE(CrossPromoCache::WasClicked("a"));
    EXPECT_EQ(CrossPromoCache::GetShownCount("b"), 0);
    EXPECT_FALSE(CrossPromoCache::WasClicked("b"));
    // Only a 1 counts as clicked.
    engine::PlayerPrefs::SetInt(PromoTexts::kClickedPrefix + std::string("b"), 2);
    EXPECT_FALSE(CrossPromoCache::WasClicked("b"));
}

TEST_F(CrossPromoCacheTest, TheHistoryResetForgetsTheFeedsGamesAndTheCurrentOneOnly) {
    PromoFile feed;
    feed.android = {Entry("a", 2), Entry("b", 2)};
    SetShown("a", 2);
    SetClicked("b");
    // This game is neither in the feed nor the current one, so its count has to survive the reset.
    SetShown("elsewhere", 1);
    KeepEarlierPromotion("a");
    CrossPromoCache::ResetPromoHistory(feed);
    EXPECT_EQ(Shown("a"), 0);
    EXPECT_FALSE(Clicked("b"));
    EXPECT_EQ(Shown("elsewhere"), 1);
    EXPECT_EQ(CrossPromoCache::GetCurrentGameId(), "");
    EXPECT_FALSE(CrossPromoCache::HasCurrentStoreUrl());
    // The pictures are only ever replaced.
    EXPECT_TRUE(CrossPromoCache::HasPopupImage());
}

TEST_F(CrossPromoCacheTest, PicturesAreKeptAsPngAndReadBackOnlyWhenTheyArePictures) {
    EXPECT_FALSE(CrossPromoCache::HasPopupImage());
    EXPECT_EQ(CrossPromoCache::LoadPopupSprite(), nullptr);
    // The sides differ, so swapped dimensions would show, and the half-transparent red pixel
    // checks that alpha and channel order survive the trip through the file.
    engine::Texture texture(3, 2, "picture");
    texture.Fill(engine::Color::Hex(0x2266aa));
    texture.SetPixel32(0, 0, 255, 0, 0, 128);
    ASSERT_TRUE(CrossPromoCache::SavePopupImage(texture));
    ASSERT_TRUE(CrossPromoCache::SaveButtonImage(texture));
    const std::shared_ptr<engine::Sprite> popup = CrossPromoCache::LoadPopupSprite();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size, (engine::Vector2{3, 2}));
    EXPECT_EQ(popup->texture->pixels(), texture.pixels());
    EXPECT_FALSE(popup->texture->mipmaps);
    EXPECT_NE(CrossPromoCache::LoadButtonSprite(), nullptr);

    // An empty file, a PNG signature with nothing after it and plain filler all fail to decode.
    // HasPopupImage looks only for the file and says yes each time, so a caller has to test the
    // loaded sprite for null.
    for (const std::string& bytes : {std::string(), std::string("\x89PNG\r\n\x1a\n"), std::string(100, 'x')}) {
        WriteFile(PromoTexts::kPopupImageFile, bytes);
        EXPECT_TRUE(CrossPromoCache::HasPopupImage());
        EXPECT_EQ(CrossPromoCache::LoadPopupSprite(), nullptr);
    }
    // Without a data folder nothing is kept and nothing found.
    engine::Application::persistentDataPath.clear();
    // The picture file written above is still on the disk; with the folder's path cleared it is no
    // longer found.
    EXPECT_FALSE(CrossPromoCache::SavePopupImage(texture));
    EXPECT_FALSE(CrossPromoCache::HasPopupImage());
}

}  // namespace
}  // namespace game
