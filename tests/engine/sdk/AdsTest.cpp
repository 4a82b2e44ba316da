// The advertisement stand-in played headless: initialisation, loads, showing and the events of
// each format, each answer on the frame its delay falls due, also at time scale 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/RewardedAd.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;
using engine::Time;

// The recorder is handed to listeners by reference, so a test declares its Seen before showing and
// keeps it alive until the last event it waits for.
class AdsTest : public testsupport::ServicesFixture {
protected:
    // What happened to one advertisement, with the unscaled time of each event.
    struct Seen {
        // The two lists grow together, so seen.at.back() is the time of seen.events.back().
        // Closing times are read this way.
        std::vector<std::string> events;
        std::vector<double> at;
        void Add(const std::string& e) {
            events.push_back(e);
            at.push_back(Time::realtimeAsDouble);
        }
    };
    // Works for rewarded, interstitial and app-open advertisements because it relies only on event
    // members of the same names. It must run before Show, or the first events would go unrecorded.
    template <class Ad>
    static void Watch(Ad& ad, Seen& seen) {
        ad.onAdFullScreenContentOpened.AddListener([&seen] { seen.Add("opened"); });
        ad.onAdImpressionRecorded.AddListener([&seen] { seen.Add("impression"); });
        // The amount is written as its whole number of micros, not as currency units: 1500 micros
        // in USD becomes "paid 1500 USD".
        ad.onAdPaid.AddListener([&seen](AdValue v) { seen.Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
        ad.onAdClicked.AddListener([&seen] { seen.Add("clicked"); });
        ad.onAdFullScreenContentClosed.AddListener([&seen] { seen.Add("closed"); });
        ad.onAdFullScreenContentFailed.AddListener([&seen](AdError e) { seen.Add("failed " + e.message); });
    }
    // Loads and waits in one step, returning null when the unit does not fill. The callback writes
    // to a local variable, so the unit's load delay must not exceed kDefaultLoadDelay, the only
    // time waited here.
    std::shared_ptr<RewardedAd> LoadRewarded(const std::string& unit) {
        std::shared_ptr<RewardedAd> loaded;
        RewardedAd::Load(unit, {}, [&loaded](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
        Wait(AdBehaviour::kDefaultLoadDelay);
        return loaded;
    }
};

TEST_F(AdsTest, ALoadFillsOrFailsAfterItsDelayEvenWithTimeStopped) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        bool fills;
        const char* error;
        double delay;
    };
    // The rows go from general to specific: the built-in delay, then a format's 2.5 s, then a
    // unit's 0.3 s winning over that 2.5 s. The last two rows still answer after the default
    // delay, but with an error in place of an advertisement.
    const Row rows[] = {
        {"fills by default", ScenarioBuilder(), true, "", AdBehaviour::kDefaultLoadDelay},
        {"the format's delay", ScenarioBuilder().Format(AdFormat::Interstitial, {.loadDelay = 2.5}), true, "", 2.5},
        {"the unit over its format", ScenarioBuilder().Format(AdFormat::Interstitial, {.loadDelay = 2.5}).Unit("unit-a", {.loadDelay = 0.3}),
         true, "", 0.3},
        {"no fill", ScenarioBuilder().Unit("unit-a", {.fill = false, .loadError = "Nothing today."}), false, "Nothing today.",
         AdBehaviour::kDefaultLoadDelay},
        {"offline", ScenarioBuilder().Unreachable(), false, "Network error: the internet cannot be reached.",
         AdBehaviour::kDefaultLoadDelay},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own services: the log check at the end expects exactly two lines, and
        // the answer time is compared with the delay directly, which takes the clock to start from
        // 0.
        Fresh(row.scenario);
        // Stopped before the load, so the whole delay passes at scale 0. A load counting scaled
        // time would never answer.
        Time::timeScale = 0.0f;
        bool answered = false;
        double answeredAt = -1;
        std::shared_ptr<InterstitialAd> ad;
        std::optional<AdError> error;
        InterstitialAd::Load("unit-a", {}, [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
            answered = true;
            answeredAt = Time::realtimeAsDouble;
            ad = a;
            error = e;
        });
        EXPECT_FALSE(answered) << "never inside the call";
        // The extra second lets a late answer arrive, so that it fails on its time below instead
        // of looking like no answer at all.
        Wait(row.delay + 1.0);
        ASSERT_TRUE(answered);
        // Together the two checks allow one frame of lateness and no earliness: a delay of 2.5
        // must be answered between 2.5 and 2.5 + kFrame. The 1e-6 absorbs rounding in the summed
        // frame times.
        EXPECT_NEAR(answeredAt, row.delay, kFrame + 1e-6) << "on the first frame at or after its delay";
        EXPECT_GE(answeredAt + 1e-6, row.delay);
        EXPECT_EQ(ad != nullptr, row.fills);
        // With the check above, this demands exactly one of the two: an advertisement without an
        // error, or an error without an advertisement.
        EXPECT_EQ(error.has_value(), !row.fills);
        if (error) {
            EXPECT_EQ(error->message, row.error);
        }
        if (ad) {
            EXPECT_TRUE(ad->CanShowAd());
        }
        EXPECT_EQ(Lines("ads"), (std::vector<std::string>{"load interstitial unit-a",
                                                           std::string(row.fills ? "loaded" : "loadFailed") + " interstitial unit-a"}));
    }
}

TEST_F(AdsTest, ARewardedAdOpensPaysEarnsAndClosesAsTheScenarioSays) {
    struct Row {
        const char* name;
        AdBehaviour behaviour;
        std::vector<std::string> events;
        bool rewarded;
        double closedAt;  // after the show
    };
    // Fields not named keep their defaults, which the first row shows: 10 s of watching and 1500
    // micros in USD. Closing after 3.0 s cuts those 10 s short and loses the reward, while
    // rewardEarned = false loses it even after the full 10 s. A failed show raises only its
    // failure, and its closedAt of -1 turns off the checks on freezing and closing time.
    const Row rows[] = {
        {"watched to the end", {}, {"opened", "impression", "paid 1500 USD", "reward", "closed"}, true, 10.0},
        {"closed early: no reward", {.closeAfter = 3.0}, {"opened", "impression", "paid 1500 USD", "closed"}, false, 3.0},
        {"the reward not earned", {.rewardEarned = false}, {"opened", "impression", "paid 1500 USD", "closed"}, false, 10.0},
        {"clicked, paid otherwise",
         {.watchTime = 2.0, .clicked = true, .paidMicros = 42, .currency = "EUR"},
         {"opened", "impression", "paid 42 EUR", "clicked", "reward", "closed"},
         true,
         2.0},
        {"fails to show", {.showError = "Broken creative."}, {"failed Broken creative."}, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(ScenarioBuilder().Unit("reward-unit", row.behaviour));
        // A tiny scale that is neither 0 nor 1 tells three cases apart: frozen by the
        // advertisement (0), put back to what it was (1e-7), or merely reset to normal (1).
        Time::timeScale = 1e-7f;  // the game paused underneath
        std::shared_ptr<RewardedAd> ad = LoadRewarded("reward-unit");
        ASSERT_NE(ad, nullptr);
        Seen seen;
        Watch(*ad, seen);
        // Loading has already used up time, so closing is measured from here and not from the
        // start of the run.
        const double shownAt = Time::realtimeAsDouble;
        // The reward goes into the same list as the events, so the comparison also proves its
        // place: after the impression and payment, before the closing.
        ad->Show([&seen](Reward) { seen.Add("reward"); });
        EXPECT_TRUE(seen.events.empty()) << "never inside the call";
        if (row.closedAt >= 0) {
            EXPECT_EQ(Time::timeScale, 0.0f) << "the game is frozen beneath the advertisement";
        }
        // Longer than the longest row, which closes at 10.0 s, so that extra events after the
        // closing would show up too.
        Wait(12.0);
        EXPECT_EQ(seen.events, row.events);
        if (row.closedAt >= 0) {
            EXPECT_NEAR(seen.at.back() - shownAt, row.closedAt, kFrame + 1e-6);
        }
        // Also holds for the row that fails to show: whatever happens, the scale ends where it was
        // before the show.
        EXPECT_EQ(Time::timeScale, 1e-7f) << "the pause underneath comes back";
        EXPECT_FALSE(ad->CanShowAd()) << "shown once";
    }
}

TEST_F(AdsTest, ShowingTwiceOrAfterADestroyRaisesNothingButAFailure) {
    Start();
    std::shared_ptr<RewardedAd> ad = LoadRewarded("u");
    Seen seen;
    Watch(*ad, seen);
    // A null reward callback is accepted; the advertisement still runs its 10 s and closes.
    ad->Show(nullptr);
    ad->Show(nullptr);
    Wait(11.0);
    // Counted rather than looked up by position, since the refusal of the second show arrives
    // among the events of the first.
    EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "failed The advertisement has already been shown."), 1);
    EXPECT_EQ(seen.events.back(), "closed") << "the first show goes on";

    std::shared_ptr<RewardedAd> second = LoadRewarded("u");
    Seen none;
    Watch(*second, none);
    // Destroyed before a single frame has passed, while every event of the show is still pending.
    // The wait of 11 s outlasts the 10 s watch time, so an event that was not dropped would be
    // heard.
    second->Show(nullptr);
    second->Destroy();
    Wait(11.0);
    EXPECT_TRUE(none.events.empty());
    EXPECT_EQ(Time::timeScale, 1.0f) << "a destroyed advertisement lets go of the game";
}

TEST_F(AdsTest, InitialisationCompletesOncePerCallWithEachAdaptersStatus) {
    Start(ScenarioBuilder().Unreachable().AdsInitialisation(0.4).Adapters({{"first", true, "Ready"}, {"second", false, "Timeout"}}));
    Time::timeScale = 0.0f;
    std::vector<std::string> seen;
    // A failed ASSERT leaves only this lambda, not the test. The missing entries in seen then make
    // the comparison below fail.
    auto record = [&seen](const InitializationStatus* status) {
        ASSERT_NE(status, nullptr);
        for (const auto& [name, a] : status->adapters)
            seen.push_back(name + (a.initializationState == AdapterStatus::State::Ready ? " ready " : " not ready ") + a.description);
    };
    MobileAds::Initialize(record);
    Frame();
    // Asked one frame after the first call, and each call must get its own answer: two calls with
    // two adapters each give the four entries expected below. The 0.6 s waited covers the 0.4 s
    // delay for both.
    MobileAds::Initialize(record);  // while the first runs
    EXPECT_FALSE(MobileAds::initialized());
    Wait(0.6);
    EXPECT_TRUE(MobileAds::initialized()) << "offline too";
    EXPECT_EQ(seen, (std::vector<std::string>{"first ready Ready", "second not ready Timeout", "first ready Ready",
                                              "second not ready Timeout"}));

    // With initialisation set to fail, the callback still comes, but with a null status, so
    // callers must check the pointer before reading adapters.
    Restart(ScenarioBuilder().AdsInitialisation(0.1, false));
    bool withoutStatus = false;
    MobileAds::Initialize([&](const InitializationStatus* status) { withoutStatus = status == nullptr; });
    Wait(0.2);
    EXPECT_TRUE(withoutStatus);
    EXPECT_FALSE(MobileAds::initialized());
}

TEST_F(AdsTest, AppOpenAndInterstitialAdsCloseAfterTheirWatchTimeHeadless) {
    Start();
    for (AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial}) {
        SCOPED_TRACE(std::string(AdFormatName(format)));
        Seen seen;
        double shownAt = 0;
        // Generic because the two formats are unrelated types to this test. It runs inside the
        // load callback, so showing straight from there must work.
        auto show = [&](auto ad) {
            ASSERT_NE(ad, nullptr);
            Watch(*ad, seen);
            shownAt = Time::realtimeAsDouble;
            ad->Show();
        };
        if (format == AdFormat::AppOpen) {
            AppOpenAd::Load("open", {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) { show(ad); });
        } else {
            InterstitialAd::Load("inter", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { show(ad); });
        }
        // Covers the load delay and then the longer of the two watch times, 5.0 s for the
        // interstitial against 4.0 s for the app-open advertisement.
        Wait(8.0);
        ASSERT_EQ(seen.events.back(), "closed");
        EXPECT_NEAR(seen.at.back() - shownAt, format == AdFormat::AppOpen ? 4.0 : 5.0, kFrame + 1e-6);
    }
}

TEST_F(AdsTest, ABannerShowsOnceLoadedUntilHiddenOrDestroyed) {
    Start(ScenarioBuilder().Unit("no-banner", {.fill = false}));
    std::vector<std::string> seen;
    auto banner = BannerView::Create("banner-1", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom());
    banner->onBannerAdLoaded.AddListener([&] { seen.push_back("loaded"); });
    banner->onAdPaid.AddListener([&](AdValue) { seen.push_back("paid"); });
    banner->LoadAd({});
    EXPECT_FALSE(banner->visible());
    Wait(AdBehaviour::kDefaultLoadDelay);
    // A banner is paid for on loading, without a call to Show, and the load event comes first.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "paid"}));
    EXPECT_TRUE(banner->visible());
    // Hiding keeps the loaded content: the Show that follows brings the banner back at once, with
    // no new load and no frame in between.
    banner->Hide();
    EXPECT_EQ(BannerView::VisibleCount(), 0);
    banner->Show();
    EXPECT_EQ(BannerView::VisibleCount(), 1);
    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_EQ(BannerView::VisibleCount(), 0);

    auto empty = BannerView::Create("no-banner", AdSize::MediumRectangle(), AdPosition::Custom(20, 40));
    std::string failed;
    empty->onBannerAdLoadFailed.AddListener([&](AdError e) { failed = e.message; });
    empty->LoadAd({});
    Wait(AdBehaviour::kDefaultLoadDelay);
    // The default text when a scenario refuses a fill without giving its own loadError.
    EXPECT_EQ(failed, "No fill.");
    EXPECT_FALSE(empty->visible());
}

}  // namespace
