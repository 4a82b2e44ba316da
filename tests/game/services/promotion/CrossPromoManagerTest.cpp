/*
 * Checks when the promotion popup opens, how it holds the game while it is open, and what closing
 * it or tapping its picture does. A test makes a fresh manager with Visit, then calls
 * TryShowPromo, which applies the rules and counts the opportunity, or OpenPromoPopup, which opens
 * without them, and looks for the popup in the scene. The promotion switches, the stored counters,
 * the kept pictures and the time scale outlast a single visit, so setup and the loops put them
 * back before each case. Waiting is done in headless frames of fixed length.
 */
#include "game/services/promotion/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoButton.h"
#include "game/services/promotion/CrossPromoPrefab.h"
#include "support/ErrorLog.h"
#include "support/PromoPictures.h"
#include "tests/game/services/promotion/PromoFixture.h"

namespace game {
namespace {

constexpr const char* kGame = "games.example.shown";

class CrossPromoManagerTest : public testsupport::PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        AdAndAnalyticsManager::state_CrossPromoShow = true;
        // At 1 every counted opportunity is due, so the counter does not hide the effect of the
        // other rules.
        AdAndAnalyticsManager::counter_CrossPromoShow = 1;
        KeepEarlierPromotion(kGame);
    }
    void TearDown() override {
        // The screen size is static and the orientation test changes it, so it is put back for the
        // tests that follow.
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        PromoFixture::TearDown();
    }
    // A new visit of the menu: the old manager and any popup go, and the new manager's download
    // (no feed link) has finished at once, leaving what earlier downloads kept.
    CrossPromoManager* Visit() {
        if (CrossPromoManager* old = CrossPromoManager::instance.Get()) engine::Object::Destroy(old->gameObject());
        for (CrossPromoPrefab* popup : engine::Object::FindObjectsOfType<CrossPromoPrefab>())
            engine::Object::Destroy(popup->gameObject());
        // The destruction requested above is carried out by this frame, so that the old manager
        // and popup are gone before the new manager is made.
        Frames(1);
        // An open popup holds the time scale at zero, and one destroyed without being closed may
        // leave it there. The reset therefore comes after the popup is gone.
        engine::Time::timeScale.Reset();
        return MakeManager();
    }
    static CrossPromoPrefab* Popup() { return engine::Object::FindFirstObjectOfType<CrossPromoPrefab>(); }
    static int PopupCount() { return static_cast<int>(engine::Object::FindObjectsOfType<CrossPromoPrefab>().size()); }
    static int Counter() { return CrossPromoManager::LoadPromoCounter(); }
};

// With a counter of 2, the first chance raises the stored count to 1 and shows nothing; the second
// raises it to 2, shows the popup and sets the count back to 0. A counter of 0 behaves like 1:
// every chance shows.
TEST_F(CrossPromoManagerTest, TheCounterShowsThePopupAtEveryNthChance) {
    struct Case {
        int counter;
        bool switchOn;
        std::vector<bool> shows;
    };
    const std::vector<Case> cases = {
        {2, true, {false, true, false, true, false, true}},
        {3, true, {false, false, true, false, false, true}},
        {1, true, {true, true, true}},
        {0, true, {true, true, true}},
        {2, false, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counter << (c.switchOn ? " on" : " off"));
        // The count is kept in the preferences and carries over from visit to visit, so each case
        // has to start without it.
        engine::PlayerPrefs::DeleteKey(PromoTexts::kPromoCounterKey);
        AdAndAnalyticsManager::counter_CrossPromoShow = c.counter;
        AdAndAnalyticsManager::state_CrossPromoShow = c.switchOn;
        for (std::size_t chance = 0; chance < c.shows.size(); ++chance) {
            SCOPED_TRACE(chance + 1);
            // Each chance gets a visit of its own, because a manager that has shown the popup
            // refuses to show it again unless the feed allows several displays.
            Visit()->TryShowPromo();
            EXPECT_EQ(PopupCount(), c.shows[chance] ? 1 : 0);
        }
        // Switched off, every opportunity is still counted.
        if (!c.switchOn) {
            // With a counter of 2 and four chances the count ends at 4: it passes the threshold
            // and is not set back, since only a showing does that.
            EXPECT_EQ(Counter(), static_cast<int>(c.shows.size()));
        }
    }
}

TEST_F(CrossPromoManagerTest, EachRuleStopsThePopupAndOnlyTheLastCountsTheOpportunity) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and reach the manager and the
        // fixture through their parameters.
        void (*arrange)(CrossPromoManager&, testsupport::PromoFixture&);
        bool shows;
        int counterAfter;  // counter_CrossPromoShow is 1: a counted chance that shows resets it
    };
    using F = testsupport::PromoFixture;
    // Each case starts from a state in which every rule passes and changes what its name tells. A
    // counter of 0 afterwards can mean that the chance was refused before it was counted, or that
    // it was counted and reset by a showing; the number of popups tells the two apart. Only the
    // switched-off promotion leaves a 1.
    const std::vector<Case> cases = {
        {"all pass", [](CrossPromoManager&, F&) {}, true, 0},
        {"no internet", [](CrossPromoManager&, F&) { engine::Reachability::Fix(engine::NetworkReachability::NotReachable); },
         false, 0},
        {"no download finished since the manager was made", [](CrossPromoManager&, F&) { CrossPromoManager::loaded = false; },
         false, 0},
        {"no store link kept",
         [](CrossPromoManager&, F&) { engine::PlayerPrefs::DeleteKey(PromoTexts::kCurrentStoreUrlKey); }, false, 0},
        {"no picture kept",
         [](CrossPromoManager&, F& f) { std::remove(f.File(PromoTexts::kPopupImageFile).c_str()); }, false, 0},
        {"a kept picture that does not decode",
         [](CrossPromoManager&, F& f) { f.WriteFile(PromoTexts::kPopupImageFile, "\x89PNG\r\n\x1a\n broken"); }, false,
         0},
        {"shown as often as the feed allows",
         [](CrossPromoManager& m, F&) {
             // The limit is reached when the count equals it: 2 showings of 2 refuse the popup,
             // while 1 of 2 in the next case still lets it open and brings the count to 2.
             m.gameNoOfTimesToShow = 2;
             SetShown(kGame, 2);
         },
         false, 0},
        {"under the feed's limit",
         [](CrossPromoManager& m, F&) {
             m.gameNoOfTimesToShow = 2;
             SetShown(kGame, 1);
         },
         true, 0},
        {"shown in this visit already", [](CrossPromoManager& m, F&) { m.shownThisSession = true; }, false, 0},
        {"shown in this visit, and the feed allows more",
         [](CrossPromoManager& m, F&) {
             // The flag alone would refuse, as in the case before; allowing multiple displays
             // overrides it.
             m.shownThisSession = true;
             m.gameAllowMultipleDisplays = true;
         },
         true, 0},
        {"clicked, and the feed says no more after a click",
         [](CrossPromoManager& m, F&) {
             m.gameDoNotShowAfterClick = true;
             SetClicked(kGame);
         },
         false, 0},
        {"clicked, and the feed does not mind", [](CrossPromoManager&, F&) { SetClicked(kGame); }, true, 0},
        {"the promotion switched off",
         [](CrossPromoManager&, F&) { AdAndAnalyticsManager::state_CrossPromoShow = false; }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This wipes the kept promotion as well, so it has to come before KeepEarlierPromotion,
        // which also brings back the picture an earlier case removed or broke.
        engine::PlayerPrefs::DeleteAll();
        engine::Reachability::Reset();
        AdAndAnalyticsManager::state_CrossPromoShow = true;
        KeepEarlierPromotion(kGame);
        CrossPromoManager* manager = Visit();
        // Arranged after the visit, because several cases change fields of the new manager, and
        // making the manager sets the loaded flag that one case clears.
        c.arrange(*manager, *this);
        // Some cases start with showings already stored, so the count is compared with its earlier
        // value and not with a fixed number.
        const int shownBefore = CrossPromoCache::GetShownCount();
        manager->TryShowPromo();
        EXPECT_EQ(PopupCount(), c.shows ? 1 : 0);
        EXPECT_EQ(Counter(), c.counterAfter);
        EXPECT_EQ(CrossPromoCache::GetShownCount(), shownBefore + (c.shows ? 1 : 0));
        if (c.shows) {
            EXPECT_TRUE(manager->shownThisSession);
        }
    }
}

TEST_F(CrossPromoManagerTest, ThePopupLiesAboveEveryCanvasAndHoldsTheGameUntilItCloses) {
    // The highest order in the scene is 900, so the popup has to take 901.
    for (int order : {0, 40, 900}) MakeCanvas(order);
    CrossPromoManager* manager = Visit();
    // Set after Visit, which resets the scale. A value other than 1 tells a restored scale from
    // one merely set back to normal.
    engine::Time::timeScale = 0.5f;
    manager->TryShowPromo();
    CrossPromoPrefab* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->savedTimeScale, 0.5f);
    EXPECT_EQ(static_cast<float>(engine::Time::timeScale), 0.0f);
    Frames(2);
    EXPECT_EQ(popup->canvas->sortingOrder, 901);
    EXPECT_EQ(static_cast<float>(engine::Time::timeScale), 0.0f);
    // The picture keeps its shape.
    ASSERT_NE(popup->promoImage->sprite, nullptr);
    // The kept picture is 64 by 36, a ratio of about 1.78.
    EXPECT_FLOAT_EQ(popup->promoImage->gameObject()->GetComponent<engine::AspectRatioFitter>()->aspectRatio,
                    64.0f / 36.0f);

    // Cleared first, so that the true awaited below can come only from the popup.
    AdAndAnalyticsManager::canShowAppOpenAd = false;
    popup->ClosePopup();
    EXPECT_TRUE(popup->isClosing());
    // The scale comes back as soon as closing starts. The rest of the closing is timed in game
    // time, which would stand still at a scale of zero.
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale), 0.5f);
    // The closing animation plays for the state's length of game time; then the popup no longer
    // draws, the app-open advertisement is allowed again, and a moment later the popup is gone.
    const double closedAt = engine::Time::timeAsDouble;
    const engine::Ref<CrossPromoPrefab> ref(popup);
    // A frame of 0.05 seconds at half speed moves game time on by 0.025, so an event noticed one
    // frame late still falls within the tolerance of 0.03.
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([&] { return !ref->canvas->enabled(); }, 100, 0.05f));
    EXPECT_NEAR(engine::Time::timeAsDouble - closedAt, PromoLayout::kStateSeconds, 0.03);
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([] { return AdAndAnalyticsManager::canShowAppOpenAd; }, 100, 0.05f));
    // The advertisement is allowed again while the popup object still exists; its destruction
    // comes later.
    EXPECT_TRUE(ref);
    ASSERT_TRUE(engine::HeadlessDriver::RunUntil([&] { return !ref; }, 100, 0.05f));
    EXPECT_NEAR(engine::Time::timeAsDouble - closedAt,
                PromoLayout::kStateSeconds + PromoLayout::kDestroyAfterStateSeconds, 0.03);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::timeScale), 0.5f);
}

TEST_F(CrossPromoManagerTest, EveryStateThePopupCanCloseFromLastsLongEnoughToAllowTheAppOpenAdAgain) {
    CrossPromoManager* manager = Visit();
    manager->OpenPromoPopup();
    CrossPromoPrefab* popup = Popup();
    ASSERT_NE(popup, nullptr);
    for (const engine::AnimatorState& state : popup->animator->controller()->states) {
        SCOPED_TRACE(state.name);
        popup->animator->Play(state.name);
        // The state is read after a frame, once the animator has entered the one it was told to
        // play.
        Frames(1);
        EXPECT_GE(popup->animator->GetCurrentStateInfo().length, 0.9f);
    }
    popup->animator->Play(PromoTexts::kOpenState);
    Frames(1);
    // Closing starts from the open state here, and the flag has to return to true within 40 frames
    // of 0.1 seconds, 4 seconds in all.
    AdAndAnalyticsManager::canShowAppOpenAd = false;
    popup->ClosePopup();
    Frames(1);
    EXPECT_TRUE(popup->animator->GetCurrentStateInfo().IsName(PromoTexts::kCloseState));
    EXPECT_TRUE(engine::HeadlessDriver::RunUntil([] { return AdAndAnalyticsManager::canShowAppOpenAd; }, 40, 0.1f));
}

TEST_F(CrossPromoManagerTest, TheCanvasScalerFollowsTheScreensOrientation) {
    struct Case {
        int width, height;
        engine::Vector2 reference;
    };
    // Landscape needs a width greater than the height, so the square 800 by 800 screen takes the
    // portrait reference.
    for (const Case& c : {Case{1280, 720, PromoLayout::kLandscapeResolution}, Case{720, 1280, PromoLayout::kPortraitResolution},
                          Case{800, 800, PromoLayout::kPortraitResolution}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::ScreenDrawList::screenWidth = c.width;
        engine::ScreenDrawList::screenHeight = c.height;
        Visit()->OpenPromoPopup();
        Frames(1);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->scaler->referenceResolution, c.reference);
    }
}

TEST_F(CrossPromoManagerTest, ThePopupBringsAnEventSystemOnlyIntoASceneWithoutOne) {
    CrossPromoManager* manager = Visit();
    manager->OpenPromoPopup();
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // The event system is a child of the popup and so goes away together with it.
    EXPECT_EQ(engine::EventSystem::current()->transform().parent(), &Popup()->transform());
    manager = Visit();
    // Visit has just removed the first popup along with its event system, so the scene gets one of
    // its own here, before the popup opens and looks for it.
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    manager->OpenPromoPopup();
    EXPECT_EQ(Popup()->gameObject()->GetComponentInChildren<engine::EventSystem>(), nullptr);
}

TEST_F(CrossPromoManagerTest, TappingThePictureOpensTheKeptHttpsLinkOnlyAndCountsAsAClick) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Only the https link may reach the platform. The other three are refused with an error in the
    // log, yet the tap still counts as a click, blocks the app-open advertisement and closes the
    // popup.
    for (const Case& c : {Case{"https://store.example/apps/details?id=games.example.shown&utm_source=x", true},
                          Case{"http://store.example/apps/shown", false}, Case{"javascript:alert(1)", false},
                          Case{"intent://store.example/shown", false}}) {
        SCOPED_TRACE(c.url);
        // The reset forgets the links opened in the round before. The data folder is set again
        // after it, because the popup's picture is read from there.
        engine::Application::Reset();
        engine::Application::persistentDataPath = dir_.Path();
        // Without this, the click stored in the first round would satisfy the check in all later
        // ones.
        engine::PlayerPrefs::DeleteKey(PromoTexts::kClickedPrefix + std::string(kGame));
        CrossPromoCache::SetCurrentStoreUrl(c.url);
        testsupport::ErrorLog errors;
        Visit()->OpenPromoPopup();
        // Set to true after the popup has opened, so that the false found below comes from the
        // tap.
        AdAndAnalyticsManager::canShowAppOpenAd = true;
        Popup()->OpenURL();
        EXPECT_EQ(engine::Application::openedUrls(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(errors.texts().empty(), c.opened);
        EXPECT_TRUE(CrossPromoCache::WasClicked());
        EXPECT_FALSE(AdAndAnalyticsManager::canShowAppOpenAd);
        EXPECT_TRUE(Popup()->isClosing());
    }
}

TEST_F(CrossPromoManagerTest, TheGarageButtonOpensThePopupWithoutRulesButNeverWithoutAPicture) {
    CrossPromoManager* manager = Visit();
    AdAndAnalyticsManager::state_CrossPromoShow = false;  // the rules would refuse
    CrossPromoButton::Open();
    ASSERT_EQ(PopupCount(), 1);
    // Opening by the button leaves no trace in the rules' records: no showing, no mark on the
    // visit and no counted opportunity.
    EXPECT_EQ(CrossPromoCache::GetShownCount(), 0);
    EXPECT_FALSE(manager->shownThisSession);
    EXPECT_EQ(Counter(), 0);

    for (const std::string& picture : {std::string(), std::string("not a picture")}) {
        SCOPED_TRACE(picture.empty() ? "no picture" : "a broken picture");
        Visit();
        // Removed after the visit, so the manager is ready in every other respect and only the
        // picture is missing or broken.
        std::remove(File(PromoTexts::kPopupImageFile).c_str());
        if (!picture.empty()) WriteFile(PromoTexts::kPopupImageFile, picture);
        testsupport::ErrorLog errors;
        CrossPromoButton::Open();
        EXPECT_EQ(PopupCount(), 0);
        // The scale must still be 1: stopping time without a popup to start it again would leave
        // the game frozen.
        EXPECT_EQ(static_cast<float>(engine::Time::timeScale), 1.0f);
    }
}

TEST_F(CrossPromoManagerTest, TheGarageButtonShowsTheKeptButtonPictureWhileThePromotionIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        AdAndAnalyticsManager::state_CrossPromoShow = on;
        engine::RectTransform* rect = engine::RectTransform::Create("CrossPromoButton");
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        CrossPromoButton::Setup(*button);
        // The switch decides only whether the button's object is active; the kept picture is put
        // on it in both cases.
        EXPECT_EQ(rect->gameObject()->activeSelf(), on);
        ASSERT_NE(image->sprite, nullptr);
        // The kept button picture is 48 wide and the popup's 64, so the width shows that the right
        // one was loaded.
        EXPECT_EQ(image->sprite->size.x, 48.0f);
    }
    // Without a kept picture the button keeps its own look.
    std::remove(File(PromoTexts::kButtonImageFile).c_str());
    engine::RectTransform* rect = engine::RectTransform::Create("CrossPromoButton");
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // An empty sprite is enough, because the check compares pointers: Setup must leave this very
    // object in place.
    const auto own = std::make_shared<engine::Sprite>();
    image->sprite = own;
    CrossPromoButton::Setup(*rect->gameObject()->AddComponent<engine::Button>());
    EXPECT_EQ(image->sprite, own);
}

}  // namespace
}  // namespace game
