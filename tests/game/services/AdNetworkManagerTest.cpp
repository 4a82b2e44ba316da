// The advertisement wrapper under every way an advertisement can go: it fills, fills slowly
// (while its overlay still waits), fills late (after the overlay gave up), does not fill, or
// fails to show; for interstitials, rewarded, app-open and the splash. Whatever happens, the
// overlay goes, the time scale the game set comes back, a rewarded request grants its own reward
// type at most once, and a rewarded request that shows nothing tells the player so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/menus/navigation/ToastManager.h"
#include "game/resources/AdTexts.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdTimer.h"
#include "support/GameServicesFixture.h"

namespace game {
namespace {

using engine::sdk::AdBehaviour;
using engine::sdk::AdFormat;
using engine::sdk::CallRecord;
using engine::sdk::Services;
using Ads = AdAndAnalyticsManager;

// The ways an advertisement is requested, which are not the same as the formats. The splash is an
// interstitial to the service, but the wrapper gives it its own slot and no overlay.
enum class Kind { Interstitial, Rewarded, AppOpen, Splash };

const char* NameOf(Kind k) {
    switch (k) {
        case Kind::Interstitial: return "interstitial";
        case Kind::Rewarded: return "rewarded";
        case Kind::AppOpen: return "app-open";
        case Kind::Splash: return "splash";
    }
    // Only a value outside the four enumerators gets here. The return keeps every path of the
    // function defined.
    return "?";
}

// Both Interstitial and Splash take the default branch, so a behaviour set for the interstitial
// format governs the splash as well.
AdFormat FormatOf(Kind k) {
    switch (k) {
        case Kind::Rewarded: return AdFormat::Rewarded;
        case Kind::AppOpen: return AdFormat::AppOpen;
        default: return AdFormat::Interstitial;
    }
}

// The time scale the game has set underneath while the advertisements come and go.
constexpr float kGameScale = 0.5f;

// Brings the services up to a known state and then drives the wrapper directly. Tests set the
// behaviour of a format, make a request, let time pass with Wait and read the outcome from the
// overlays, the call record, the time scale and the grants.
class AdNetworkManagerTest : public testsupport::GameServicesFixture {
protected:
    // Both waits come first, so start-up has finished before the time scale is set and the record
    // cleared. It returns void because fatal assertions can only be used in such a function.
    void Online() {
        Install();
        ASSERT_TRUE(WaitUntilReady());
        ASSERT_TRUE(WaitUntilAdsInitialised());
        // Every grant is kept in order, so a test sees both a wrong type and a second grant for
        // the same request.
        Ads::onAdRewardGranted = [this](AdRewardType type) { grants.push_back(type); };
        engine::Time::timeScale = kGameScale;
        // Clearing last makes the counts start at 0, without the calls made during start-up.
        CallRecord::Clear();
    }
    // A rewarded request takes its reward from pendingRewardType and not from an argument, so the
    // type has to be set before the call.
    void Request(Kind kind) {
        switch (kind) {
            case Kind::Interstitial: wrapper->ShowInterstitialAd(InterstitialKind::Default, "placement"); break;
            case Kind::Rewarded:
                Ads::pendingRewardType = AdRewardType::Cash;
                wrapper->ShowRewardedAd(RewardedAdKind::Default);
                break;
            case Kind::AppOpen: wrapper->ShowAppOpenAd(); break;
            case Kind::Splash: wrapper->ShowInterstitialAd(InterstitialKind::Splash, "splash"); break;
        }
    }
    // Counts the overlays that exist instead of looking at AdTimer::instance, because two requests
    // can have an overlay at the same time.
    static int Overlays() { return static_cast<int>(engine::Object::FindObjectsOfType<AdTimer>().size()); }
    static int Count(const char* call) { return CallRecord::Count("ads", call); }

    std::vector<AdRewardType> grants;
};

TEST_F(AdNetworkManagerTest, EveryOutcomeOfEveryKindLeavesNoOverlayTheGameTimeBackAndOneGrantAtMost) {
    struct Row {
        const char* name;
        AdBehaviour behaviour;
        bool shown;        // the advertisement opened
        bool splashShown;  // the same for the splash, which has no overlay to wait for
    };
    // The load delays lie on both sides of the overlay's wait. A 12 s load still opens. A 30 s
    // load comes after the overlay has given up and opens only for the splash, which has no such
    // limit.
    const Row rows[] = {
        {"fill", {.loadDelay = 1.0}, true, true},
        {"slow fill within the wait", {.loadDelay = 12.0}, true, true},
        {"late fill after the wait", {.loadDelay = 30.0}, false, true},
        {"no fill", {.fill = false, .loadDelay = 1.0, .loadError = "No fill."}, false, false},
        {"failed to show", {.loadDelay = 1.0, .showError = "The player went away."}, false, false},
    };
    // Each of the 4 kinds meets each of the 5 outcomes, 20 cases in all, and every case starts
    // from services installed anew.
    for (const Kind kind : {Kind::Interstitial, Kind::Rewarded, Kind::AppOpen, Kind::Splash}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ": " + row.name);
            const bool shown = kind == Kind::Splash ? row.splashShown : row.shown;
            Online();
            // The behaviour is set after Online, because it belongs to the scenario of the
            // services just installed.
            Services::scenario().ads.formats[FormatOf(kind)] = row.behaviour;
            // The fixture lives through all 20 cases, so the grants of the case before must not be
            // counted here.
            grants.clear();
            Request(kind);
            // The splash has no overlay of its own; every other request freezes the game at once.
            EXPECT_EQ(Overlays(), kind == Kind::Splash ? 0 : 1);
            EXPECT_EQ(static_cast<float>(engine::Time::timeScale), kind == Kind::Splash ? kGameScale : 0.0f);
            // 45 s covers the longest load of 30 s and leaves 15 s for showing and closing.
            Wait(45.0);
            EXPECT_EQ(Overlays(), 0);
            EXPECT_EQ(AdTimer::instance.Get(), nullptr);
            // The scale must be 0.5 again and not 1, so the overlay has to give back what the game
            // had set and not a fixed value.
            EXPECT_FLOAT_EQ(engine::Time::timeScale, kGameScale);
            EXPECT_EQ(Count("opened"), shown ? 1 : 0);
            // One load is expected in every row, so neither a missing fill nor a failed show
            // starts another one.
            EXPECT_EQ(Count("load"), 1);
            if (kind == Kind::Rewarded) {
                // Only an advertisement that opened pays out, and then exactly once with the Cash
                // type set in Request.
                EXPECT_EQ(grants, shown ? std::vector<AdRewardType>{AdRewardType::Cash} : std::vector<AdRewardType>{});
                EXPECT_EQ(ToastManager::lastToast(), shown ? "" : ServiceTexts::kAdNotAvailable);
            } else {
                EXPECT_TRUE(grants.empty());
                EXPECT_EQ(ToastManager::lastToast(), "");
            }
            // After an advertisement closed, the app-open one may show again half a second later.
            EXPECT_EQ(Ads::canShowAppOpenAd, shown);
            // The splash is done once it opened, did not fill or failed to show.
            EXPECT_EQ(Ads::isSplashAdDone, kind == Kind::Splash);
            // The last toast is static. Without the reset a notice from this case could be taken
            // for one of the next.
            ToastManager::ResetToClassDefaults();
        }
    }
}

TEST_F(AdNetworkManagerTest, AFailedSplashLoadCountsAsDoneAtOnce) {
    Online();
    Services::scenario().ads.formats[AdFormat::Interstitial] = {.fill = false, .loadDelay = 0.5};
    Request(Kind::Splash);
    // The load fails at 0.5 s, so checking at 0.7 s leaves 0.2 s for the splash to be marked as
    // done.
    Wait(0.7);
    EXPECT_TRUE(Ads::isSplashAdDone);
}

TEST_F(AdNetworkManagerTest, ALateAdvertisementStaysInItsSlotAndServesTheNextRequestWithoutALoad) {
    Online();
    Services::scenario().ads.formats[AdFormat::Rewarded] = {.loadDelay = 30.0};
    Request(Kind::Rewarded);
    // The load ends at 30 s, after the overlay has gone. Two seconds later the advertisement has
    // loaded but must not have opened by itself.
    Wait(32.0);
    ASSERT_EQ(Count("loaded"), 1);
    EXPECT_EQ(Count("opened"), 0);
    EXPECT_TRUE(wrapper->rewardedAd && wrapper->rewardedAd->CanShowAd());
    EXPECT_TRUE(grants.empty());
    // The type changes between the requests, which shows that the reward belongs to the request
    // that shows the advertisement and not to the one that loaded it.
    Ads::pendingRewardType = AdRewardType::Revive;
    wrapper->ShowRewardedAd(RewardedAdKind::Default);
    Wait(15.0);
    // The record was not cleared in between, so 1 covers both requests: the second was served from
    // the slot.
    EXPECT_EQ(Count("load"), 1);
    EXPECT_EQ(Count("opened"), 1);
    EXPECT_EQ(grants, std::vector<AdRewardType>{AdRewardType::Revive});
    EXPECT_EQ(Overlays(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, kGameScale);
}

// Seen from the first request, the rewarded load ends at 30 s. The interstitial is requested at 25
// s and its load ends at 35 s. The check at 31 s falls between the two arrivals.
TEST_F(AdNetworkManagerTest, ALateLoadClosesNoOtherRequestsOverlayAndGrantsNothing) {
    Online();
    Services::scenario().ads.formats[AdFormat::Rewarded] = {.loadDelay = 30.0};
    Services::scenario().ads.formats[AdFormat::Interstitial] = {.loadDelay = 10.0};
    Request(Kind::Rewarded);
    Wait(25.0);  // the rewarded request's wait has run out
    ASSERT_EQ(Overlays(), 0);
    Request(Kind::Interstitial);
    // This overlay itself is held, so the later check cannot be met by another one that has taken
    // over the instance. The reference is tested before IsOpen is called on it, since the overlay
    // may have been destroyed.
    const engine::Ref<AdTimer> interstitialOverlay = AdTimer::instance;
    ASSERT_TRUE(interstitialOverlay);
    Wait(6.0);  // the rewarded advertisement arrives meanwhile
    ASSERT_EQ(Count("loaded"), 1);
    EXPECT_TRUE(interstitialOverlay && interstitialOverlay->IsOpen());
    EXPECT_EQ(Count("opened"), 0);
    EXPECT_TRUE(grants.empty());
    Wait(20.0);
    const std::vector<std::string> lines = CallRecord::Lines("ads");
    // The count of opened calls does not tell the formats apart. The full record line proves that
    // the interstitial opened and not the late rewarded advertisement.
    const std::string interstitialOpened = std::string("opened interstitial ") + AdTexts::kDefaultInterstitialAdId;
    EXPECT_NE(std::find(lines.begin(), lines.end(), interstitialOpened), lines.end());
    EXPECT_EQ(Count("opened"), 1);
    EXPECT_TRUE(grants.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, kGameScale);
}

// The load starts with the first request and ends at 3 s. The second request comes at 1 s, joins
// that load and receives its result, so the Cash request ends without a grant.
TEST_F(AdNetworkManagerTest, OneLoadPerSlotAnswersTheNewestRequest) {
    Online();
    Services::scenario().ads.formats[AdFormat::Rewarded] = {.loadDelay = 3.0};
    Ads::pendingRewardType = AdRewardType::Cash;
    wrapper->ShowRewardedAd(RewardedAdKind::Default);
    Wait(1.0);
    Ads::pendingRewardType = AdRewardType::DoubleReward;
    wrapper->ShowRewardedAd(RewardedAdKind::Default);
    // The older request gives way: its overlay goes at once, and no second load starts.
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(Count("load"), 1);
    Wait(20.0);
    EXPECT_EQ(Count("opened"), 1);
    EXPECT_EQ(grants, std::vector<AdRewardType>{AdRewardType::DoubleReward});
    EXPECT_EQ(Overlays(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, kGameScale);
}

// The interstitial fails at 1 s. The app-open request is made at 0.5 s and fails at 5.5 s, so the
// check at 3.5 s finds one overlay left and the game still frozen.
TEST_F(AdNetworkManagerTest, OverlappingOverlaysGiveBackTheGamesTimeScaleWhicheverClosesFirst) {
    Online();
    Services::scenario().ads.formats[AdFormat::Interstitial] = {.fill = false, .loadDelay = 1.0};
    Services::scenario().ads.formats[AdFormat::AppOpen] = {.fill = false, .loadDelay = 5.0};
    Request(Kind::Interstitial);
    Wait(0.5);
    Request(Kind::AppOpen);
    EXPECT_EQ(Overlays(), 2);
    Wait(3.0);  // the interstitial's overlay has gone; the app-open one still waits
    EXPECT_EQ(Overlays(), 1);
    EXPECT_EQ(static_cast<float>(engine::Time::timeScale), 0.0f);
    // The game pauses meanwhile: the pause holds once the last overlay has gone.
    engine::Time::timeScale = 1e-7f;
    Wait(10.0);
    EXPECT_EQ(Overlays(), 0);
    // The expected scale is the one written during the wait, not the 0.5 from before the overlays.
    // Closing must not put back a stale value over a change made by the game.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1e-7f);
}

TEST_F(AdNetworkManagerTest, TheAppOpenOverlayStaysWhileTheAdvertisementIsUp) {
    Online();
    // The advertisement opens at 1 s and is watched until 5 s. The checks at 3 s and 6 s lie on
    // either side of its closing.
    Services::scenario().ads.formats[AdFormat::AppOpen] = {.loadDelay = 1.0, .watchTime = 4.0};
    Request(Kind::AppOpen);
    Wait(3.0);
    EXPECT_EQ(Count("opened"), 1);
    EXPECT_EQ(Overlays(), 1);
    Wait(3.0);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, kGameScale);
}

TEST_F(AdNetworkManagerTest, TheSplashShowsOnlyWhileTheFirstSceneIsActive) {
    Online();
    Services::scenario().ads.formats[AdFormat::Interstitial] = {.loadDelay = 2.0};
    // The scene needs no content. It only has to be another active scene than the first one when
    // the load ends.
    engine::SceneManager::RegisterScene("Elsewhere", 3, [](engine::Scene&) {});
    Request(Kind::Splash);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Elsewhere"));
    Wait(3.0);
    EXPECT_EQ(Count("opened"), 0);
    // Unlike a late rewarded advertisement, an unshown splash is not kept for later: it is
    // destroyed and its slot emptied.
    EXPECT_EQ(Count("destroy"), 1);
    EXPECT_EQ(wrapper->splashAd, nullptr);
}

TEST_F(AdNetworkManagerTest, NothingLoadsBeforeTheServiceIsInitialisedOrWithoutConsent) {
    // Install is used instead of Online, because Online waits until the service is initialised,
    // and these requests have to come before that.
    Install(engine::sdk::ScenarioBuilder().AdsInitialisation(5.0));
    Wait(1.0);
    ASSERT_FALSE(AdNetworkManager::_isInitialized);
    Ads::pendingRewardType = AdRewardType::Bike;
    wrapper->ShowRewardedAd(RewardedAdKind::Revive);
    wrapper->ShowInterstitialAd(InterstitialKind::WinFail, "placement");
    wrapper->ShowBannerAd(BannerType::Adaptive, "Adaptive_Default");
    Wait(5.0);
    // The requests are refused and not queued, so no load has started five seconds later either.
    EXPECT_EQ(Count("load"), 0);
    EXPECT_EQ(Count("createBanner"), 0);
    EXPECT_EQ(Overlays(), 0);
    EXPECT_EQ(ToastManager::lastToast(), ServiceTexts::kAdNotAvailable);
    // The scale is 1 here and not kGameScale, since Online was not called. A refused request must
    // not leave the game frozen.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(AdNetworkManagerTest, BannersAreMadeOnceAndShownAgainWithoutANewLoad) {
    Online();
    wrapper->ShowBannerAd(BannerType::Adaptive, "Adaptive_Default");
    wrapper->ShowBannerAd(BannerType::MediumRectangle, "Square_Win");
    Wait(2.0);
    EXPECT_EQ(engine::sdk::BannerView::VisibleCount(), 2);
    EXPECT_EQ(wrapper->mediumRectangleBanner->position().anchor, engine::sdk::AdPosition::Anchor::Custom);
    EXPECT_EQ(wrapper->adaptiveBanner->size(), engine::sdk::AdSize::AnchoredAdaptiveFullWidth());
    wrapper->HideBannerAd(BannerType::MediumRectangle);
    EXPECT_EQ(engine::sdk::BannerView::VisibleCount(), 1);
    wrapper->HideAllBanners();
    EXPECT_EQ(engine::sdk::BannerView::VisibleCount(), 0);
    // Another placement name does not mean another banner. The hidden adaptive one is shown again,
    // so the number of created banners stays at 2.
    wrapper->ShowBannerAd(BannerType::Adaptive, "Adaptive_Win");
    Wait(1.0);
    EXPECT_EQ(engine::sdk::BannerView::VisibleCount(), 1);
    EXPECT_EQ(Count("createBanner"), 2);
}

// The first argument is the time left and the second the whole wait, so the fill is 1 - left /
// wait: 5 s left of 20 give 0.75. Time left below 0 stays at 1, and a wait of 0 or less gives 1,
// with no division by zero.
TEST(AdTimerTest, TheBarFillsWithTheWaitAndIsFullWithoutAWaitTime) {
    EXPECT_FLOAT_EQ(AdTimer::FillFor(20.0f, 20.0f), 0.0f);
    EXPECT_FLOAT_EQ(AdTimer::FillFor(5.0f, 20.0f), 0.75f);
    EXPECT_FLOAT_EQ(AdTimer::FillFor(-0.5f, 20.0f), 1.0f);
    EXPECT_FLOAT_EQ(AdTimer::FillFor(0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(AdTimer::FillFor(-0.5f, -3.0f), 1.0f);
}

// With a wait of 4 s the overlay has to last 5 s of real time, although the game's time scale is 0
// meanwhile. The 60 s load cannot end it early.
TEST_F(AdNetworkManagerTest, AnOverlayLastsTheWaitTimeAndOneSecondInRealTimeAtAnyFrameRate) {
    for (const float frame : {1.0f / 60.0f, 0.1f, 0.25f}) {
        SCOPED_TRACE(frame);
        Online();
        Ads::adWaitTime = 4;
        Services::scenario().ads.formats[AdFormat::Interstitial] = {.loadDelay = 60.0};
        Request(Kind::Interstitial);
        const double opened = engine::Time::realtimeAsDouble;
        while (Overlays() > 0 && engine::Time::realtimeAsDouble < opened + 20.0) engine::HeadlessDriver::Step(frame);
        // An overlay can go only at a step, so up to one frame is added to the tolerance: at 0.25
        // s a frame, 5 s may be off by 0.31 s.
        EXPECT_NEAR(engine::Time::realtimeAsDouble - opened, 5.0, frame + 0.06);
    }
}

}  // namespace
}  // namespace game
