// The remote values as the start chain leaves them: before any application, with the built-in
// defaults only (online and on a first start offline), with every form of value, with values of
// the wrong form (each leaves only its own key as it was), and with negative amounts and counts;
// the ready flag follows every completed fetch attempt. And the unit ids SetIDs chooses.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <variant>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/resources/AdTexts.h"
#include "game/resources/AdTransitionTable.h"
#include "game/resources/BannerKeyTable.h"
#include "game/resources/RemoteConfigKeys.h"
#include "game/resources/ServiceTexts.h"
#include "game/services/AdIDs.h"
#include "game/services/RemoteValueParser.h"
#include "support/GameServicesFixture.h"

namespace game {
namespace {

using engine::sdk::FetchOutcome;
using engine::sdk::ScenarioBuilder;
using Ads = AdAndAnalyticsManager;
namespace Keys = RemoteConfigKeys;

// Looks the row up by slot, so it works only for transitions that have a place among the counted
// rows. The splash key is not looked up here: the tests take it from AdTransitionTable::kSplash.
const char* KeyOf(AdTransition t) { return AdTransitionTable::kCountedRows[TransitionSlot(t)].key; }
// The enumerator's number is the row index, so the rows of the table have to stand in the order of
// BannerPlacement.
const char* KeyOf(BannerPlacement p) { return BannerKeyTable::kRows[static_cast<int>(p)].key; }

// The fields the remote values set (a few transitions and banners stand for the rest).
struct Fields {
    // These initialisers are expectations, not mere defaults: a fresh Fields is compared with the
    // live values right after Install, and it is the base that Defaults() changes. Altering one
    // here alters what several tests demand.
    int adWaitTime = 20;
    bool testAds = false;
    std::string utm, link;
    bool promoOn = false;
    int promoCount = 2;
    bool allAds = true, appOpenOn = true;
    int appOpenCount = 0;
    bool rewarded = true, rateUsOn = true;
    int rateUsStart = 0, rateUsOffers = 0;
    bool noInternet = true;
    int rewardAmount = 1000, reviveAmount = 1000;
    bool splash = true;
    bool pauseOn = true;
    int pauseCount = 0;
    bool failOn = false;
    int failCount = 0;
    bool settingsOn = false;
    int settingsCount = 0;
    bool gameplayOn = true;
    int gameplayCount = 0;
    bool squareWinOn = true;
    int squareWinCount = 0;
    bool adaptiveWinOn = true;
    bool autoReviveOn = true;
    int autoRevives = 0, autoReviveUpTo = 0;
    int winFailStart = 5;
    bool ready = false;
    // Compares all members. A member added to the struct has to be read in Now() as well, or the
    // comparison would see its initialiser instead of the live value.
    bool operator==(const Fields&) const = default;

    // Copies the manager's static values into a snapshot, so a later install or application does
    // not change a result already taken.
    static Fields Now() {
        // The switch and the counter of a transition lie at the same slot of two parallel arrays,
        // so one index serves both.
        const auto at = [](AdTransition t) { return static_cast<std::size_t>(TransitionSlot(t)); };
        Fields f;
        f.adWaitTime = Ads::adWaitTime;
        f.testAds = Ads::state_TestAds;
        f.utm = Ads::crossPromoUtmParameters;
        f.link = Ads::crossPromoFileLink;
        f.promoOn = Ads::state_CrossPromoShow;
        f.promoCount = Ads::counter_CrossPromoShow;
        f.allAds = Ads::state_AllAds;
        f.appOpenOn = Ads::state_AppOpen;
        f.appOpenCount = Ads::counter_AppOpen;
        f.rewarded = Ads::state_RewardedAds;
        f.rateUsOn = Ads::state_RateUs;
        f.rateUsStart = Ads::rateUsStartLevel;
        f.rateUsOffers = Ads::counter_RateUs;
        f.noInternet = Ads::state_NoInternet;
        f.rewardAmount = Ads::rewardAmount;
        f.reviveAmount = Ads::reviveAmount;
        f.splash = Ads::state_IAd_Splash2Home;
        f.pauseOn = Ads::state_IAd[at(AdTransition::PauseTo)];
        f.pauseCount = Ads::counter_IAd[at(AdTransition::PauseTo)];
        f.failOn = Ads::state_IAd[at(AdTransition::GameFailTo)];
        f.failCount = Ads::counter_IAd[at(AdTransition::GameFailTo)];
        f.settingsOn = Ads::state_IAd[at(AdTransition::Home2Settings)];
        f.settingsCount = Ads::counter_IAd[at(AdTransition::Home2Settings)];
        f.gameplayOn = Ads::state_Banner_Adaptive_Gameplay;
        f.gameplayCount = Ads::counter_Banner_Adaptive_Gameplay;
        f.squareWinOn = Ads::state_Banner_Square_Win;
        f.squareWinCount = Ads::counter_Banner_Square_Win;
        f.adaptiveWinOn = Ads::state_Banner_Adaptive_Win;
        f.autoReviveOn = Ads::state_AutoRevive;
        f.autoRevives = Ads::counter_AutoRevives;
        f.autoReviveUpTo = Ads::autoReviveUptoLevel;
        f.winFailStart = Ads::winFailStartMission;
        f.ready = Ads::isOnlineServicesReady;
        return f;
    }
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Fields; without it a failed comparison would show raw bytes. Switches print as 0 or 1: a
// pause that is off with a count of 4 reads "pause 0/4".
void PrintTo(const Fields& f, std::ostream* out) {
    *out << "wait " << f.adWaitTime << " test " << f.testAds << " utm '" << f.utm << "' link '" << f.link << "' promo "
         << f.promoOn << "/" << f.promoCount << " all " << f.allAds << " appOpen " << f.appOpenOn << "/"
         << f.appOpenCount << " rewarded " << f.rewarded << " rateUs " << f.rateUsOn << "/" << f.rateUsStart << "/"
         << f.rateUsOffers << " noInternet " << f.noInternet << " amounts " << f.rewardAmount << "/" << f.reviveAmount
         << " splash " << f.splash << " pause " << f.pauseOn << "/" << f.pauseCount << " fail " << f.failOn << "/"
         << f.failCount << " settings " << f.settingsOn << "/" << f.settingsCount << " gameplay " << f.gameplayOn << "/"
         << f.gameplayCount << " squareWin " << f.squareWinOn << "/" << f.squareWinCount << " adaptiveWin "
         << f.adaptiveWinOn << " autoRevive " << f.autoReviveOn << "/" << f.autoRevives << "/" << f.autoReviveUpTo
         << " winFail " << f.winFailStart << " ready " << f.ready;
}

// The fields once the built-in defaults are applied.
Fields Defaults() {
    // Begins with the starting values and changes only what the defaults alter. A field not named
    // below is the same before and after: failOn stays false, for example, while failCount goes
    // from 0 to 3.
    Fields f;
    f.utm = f.link = ServiceTexts::kUnset;
    f.rateUsStart = 3;
    f.rateUsOffers = 2;
    f.failCount = 3;
    f.settingsCount = 2;
    f.ready = true;
    return f;
}

// Each call of the helper installs the services anew, which lets one test go through many
// scenarios without the values of one row reaching the next.
class RemoteConfigApplyTest : public testsupport::GameServicesFixture {
protected:
    // Installs on `scenario`, lets the chain run and reads the fields.
    Fields AppliedOn(const engine::sdk::ServiceScenario& scenario) {
        // The result of the wait is not asserted on purpose: with a fetch that never completes the
        // services do not become ready, and the snapshot is still wanted once the limit has
        // passed. The half second afterwards lets a few more frames run before the fields are
        // read.
        Install(scenario);
        WaitUntilReady(5.0);
        Wait(0.5);
        return Fields::Now();
    }
};

// Every row states the complete snapshot, not only the fields it is about, so a value that spills
// over into another key's fields fails the row too.
TEST_F(RemoteConfigApplyTest, TheFieldsAsTheChainLeavesThemUnderEachScenario) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        Fields expected;
    };
    std::vector<Row> rows;
    rows.push_back({"defaults only", ScenarioBuilder(), Defaults()});
    // Nothing fetched, nothing activated earlier: the keys without a default read as nothing and
    // change nothing; the services are ready all the same.
    rows.push_back({"first start offline", ScenarioBuilder().Unreachable(), Defaults()});
    // A throttled fetch counts as a completed attempt, so the defaults are applied and the
    // services become ready, just as when offline.
    rows.push_back({"fetch throttled", ScenarioBuilder().Fetch(FetchOutcome::Throttled), Defaults()});
    {
        // The fetch never completes: nothing is activated or applied, and the services stay not ready.
        Fields f;
        // A plain Fields rather than Defaults(): the texts stay empty, the rate-us numbers stay 0
        // and ready stays false, since not even the built-in defaults are applied.
        rows.push_back({"fetch incomplete", ScenarioBuilder().Fetch(FetchOutcome::Incomplete), f});
    }
    {
        ScenarioBuilder s;
        // One value for each form in use: plain numbers, free text, true or false, a switch with a
        // count, and a switch with two numbers. The keys differ in form, so a value that suits one
        // may be rejected for another.
        s.RemoteValue(Keys::kAdWaitTime, "12.9")
            .RemoteValue(Keys::kCrossPromoUtmParameters, "{\"utm_source\":\"game\"}")
            .RemoteValue(Keys::kCrossPromoFileLink, "https://promo.example/feed.json")
            .RemoteValue(Keys::kCrossPromo, "1_5")
            .RemoteValue(Keys::kAllAds, "false")
            .RemoteValue(Keys::kAppOpen, "2_3")
            .RemoteValue(Keys::kRewardedAds, "false")
            .RemoteValue(Keys::kRateUs, "1_4_2_9")
            .RemoteValue(Keys::kNoInternet, "false")
            .RemoteValue(Keys::kRewardAmount, "250")
            .RemoteValue(Keys::kReviveAmount, "1e12")
            .RemoteValue(AdTransitionTable::kSplash.key, "false")
            .RemoteValue(KeyOf(AdTransition::PauseTo), "0_4")
            .RemoteValue(KeyOf(AdTransition::GameFailTo), "1_1")
            .RemoteValue(KeyOf(AdTransition::Home2Settings), " 1 _ 3 ")
            .RemoteValue(KeyOf(BannerPlacement::Adaptive_Gameplay), "1_2")
            .RemoteValue(KeyOf(BannerPlacement::Square_Win), "0_0")
            .RemoteValue(KeyOf(BannerPlacement::Adaptive_Win), "false")
            .RemoteValue(Keys::kAutoRevive, "1_3_7")
            .RemoteValue(Keys::kWinFailStartMission, "2");
        // Keys not given above still get their defaults, hence this base. The test-advertisement
        // key has no default, so testAds stays at its starting false.
        Fields f = Defaults();
        // The fraction is cut off, not rounded: 12.9 gives 12.
        f.adWaitTime = 12;
        f.utm = "{\"utm_source\":\"game\"}";
        f.link = "https://promo.example/feed.json";
        f.promoOn = true;
        f.promoCount = 5;
        f.allAds = false;
        f.appOpenOn = false;  // only 1 turns a switch on
        f.appOpenCount = 3;
        f.rewarded = false;
        // "1_4_2_9" is read as switch 1, start level 4 and 2 offers.
        f.rateUsStart = 4;  // the fourth part is ignored
        f.rateUsOffers = 2;
        f.noInternet = false;
        f.rewardAmount = 250;
        f.reviveAmount = INT_MAX;  // saturated, not wrapped
        f.splash = false;
        f.pauseOn = false;
        f.pauseCount = 4;
        f.failOn = true;
        f.failCount = 1;
        f.settingsOn = true;  // spaces around the numbers are allowed
        f.settingsCount = 3;
        // The switch part of "1_2" is 1, which the field already holds, so only the count differs
        // from the defaults.
        f.gameplayCount = 2;
        f.squareWinOn = false;
        f.adaptiveWinOn = false;
        // "1_3_7" holds the switch, the number of revives and the last level they apply to, in
        // that order.
        f.autoRevives = 3;
        f.autoReviveUpTo = 7;
        f.winFailStart = 2;
        rows.push_back({"every valid form", s, f});
    }
    {
        // Each bad value leaves only its own key as it was; every other key is applied.
        ScenarioBuilder s;
        // The values fail in different ways: "soon" is no number, "x_1" and "1_x" have one bad
        // part, "1_3" and the later "1_2" have two parts where their keys need three, "1__2" has
        // an empty part, "+-1_2" has two signs, and 99999999999 does not fit an int.
        s.RemoteValue(Keys::kAdWaitTime, "soon")
            .RemoteValue(Keys::kCrossPromo, "yes_no")
            .RemoteValue(Keys::kAppOpen, "x_1")
            .RemoteValue(Keys::kRateUs, "1_3")
            .RemoteValue(KeyOf(AdTransition::PauseTo), "")
            .RemoteValue(KeyOf(AdTransition::GameFailTo), "1_x")
            .RemoteValue(KeyOf(AdTransition::Home2Settings), "1_99999999999")
            .RemoteValue(KeyOf(BannerPlacement::Adaptive_Gameplay), "1__2")
            .RemoteValue(KeyOf(BannerPlacement::Square_Win), "+-1_2")
            .RemoteValue(Keys::kAutoRevive, "1_2")
            .RemoteValue(Keys::kWinFailStartMission, "7");
        Fields f = Defaults();
        // A rejected remote value also hides the built-in default of its key, so the fields keep
        // what they held before the application. For "1_x" failCount is therefore 0 and not the
        // default 3, and for "1_3" the rate-us numbers are 0 and 0 instead of 3 and 2.
        const Fields before;
        f.promoOn = before.promoOn;
        f.promoCount = before.promoCount;
        f.rateUsStart = before.rateUsStart;
        f.rateUsOffers = before.rateUsOffers;
        f.failOn = before.failOn;
        f.failCount = before.failCount;
        f.settingsOn = before.settingsOn;
        f.settingsCount = before.settingsCount;
        f.winFailStart = 7;  // after the bad ones
        rows.push_back({"each garbled form", s, f});
    }
    {
        ScenarioBuilder s;
        s.RemoteValue(Keys::kAdWaitTime, "-5")
            .RemoteValue(Keys::kRewardAmount, "-100")
            .RemoteValue(Keys::kReviveAmount, "-1e12")
            .RemoteValue(Keys::kCrossPromo, "1_-2")
            .RemoteValue(Keys::kRateUs, "1_-2_-4")
            .RemoteValue(KeyOf(AdTransition::PauseTo), "1_-3")
            .RemoteValue(Keys::kAutoRevive, "1_-1_-5");
        Fields f = Defaults();
        // A negative wait is not brought up to 0 as the amounts below are: -5 leaves the 20
        // seconds in force.
        f.adWaitTime = 20;
        // Zero is the floor for amounts, both for -100 and for -1e12, which lies far outside the
        // range of an int.
        f.rewardAmount = f.reviveAmount = 0;
        f.promoOn = true;
        f.promoCount = 0;
        // Only the numbers are raised to 0. The value as a whole is still accepted, so its switch
        // is applied.
        f.rateUsStart = f.rateUsOffers = 0;
        f.pauseCount = 0;
        f.autoRevives = 0;
        f.autoReviveUpTo = -5;  // a level, not a count
        rows.push_back({"negative amounts and counts", s, f});
    }
    {
        ScenarioBuilder s;
        // Zero is treated like a negative wait: adWaitTime stays 20, so the result is the same as
        // with the defaults alone.
        s.RemoteValue(Keys::kAdWaitTime, "0");
        rows.push_back({"a wait time of 0", s, Defaults()});
    }
    // EXPECT rather than ASSERT in this loop lets the remaining rows run after a failure, and the
    // trace names the row that failed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AppliedOn(row.scenario), row.expected);
    }
}

// Nothing waits between Install and the reads, because the values are only untouched until the
// chain reaches its application step.
TEST_F(RemoteConfigApplyTest, BeforeTheFirstApplicationTheFieldsHoldTheirStartingValues) {
    Install();
    EXPECT_EQ(Fields::Now(), Fields());
    // Only PauseTo and Play2Win are on, with no passes needed; the six banner switches are on.
    for (const AdTransitionTable::Row& row : AdTransitionTable::kCountedRows) {
        SCOPED_TRACE(row.key);
        const auto slot = static_cast<std::size_t>(TransitionSlot(row.transition));
        // The expected switch is worked out from the transition itself, so a row added to the
        // table is expected to be off unless it is named here.
        EXPECT_EQ(Ads::state_IAd[slot], row.transition == AdTransition::PauseTo || row.transition == AdTransition::Play2Win);
        EXPECT_EQ(Ads::counter_IAd[slot], 0);
    }
    EXPECT_TRUE(Ads::state_Banner_Adaptive_Default && Ads::state_Banner_Adaptive_Gameplay &&
                Ads::state_Banner_Adaptive_Revive && Ads::state_Banner_Adaptive_Win && Ads::state_Banner_Square_Win &&
                Ads::state_Banner_Square_Revive);
}

TEST_F(RemoteConfigApplyTest, TheBuiltInDefaultsAreThirtySevenAndEachParsesAsItsFormSays) {
    const auto defaults = AdAndAnalyticsManager::RemoteConfigDefaults();
    EXPECT_EQ(defaults.size(), 37u);
    int flags = 0, numbers = 0, texts = 0;
    for (const auto& [key, value] : defaults) {
        // A bool adds 1 or 0, so each entry raises the counter of the one type it holds.
        flags += std::holds_alternative<bool>(value);
        numbers += std::holds_alternative<long long>(value);
        texts += std::holds_alternative<std::string>(value);
    }
    // 7 flags, 4 numbers and 26 texts add up to the 37 entries, so no entry holds a type other
    // than these three. A new default changes the total and one of these counts, and also the
    // "setDefaults 37" line expected by the start-up test.
    EXPECT_EQ(flags, 7);
    EXPECT_EQ(numbers, 4);
    EXPECT_EQ(texts, 26);
    // Without a default these keys change nothing unless the server sends them, which is why
    // Defaults() leaves testAds and the auto-revive fields at their starting values.
    EXPECT_FALSE(defaults.contains(Keys::kTestAds));
    EXPECT_FALSE(defaults.contains(Keys::kAdUnitIds));
    EXPECT_FALSE(defaults.contains(Keys::kAutoRevive));
    // D serves both forms: a combined value and the promotion value.
    EXPECT_TRUE(RemoteValueParser::Parts(ServiceTexts::kDefaultD, ServiceTexts::kSeparator, 2));
    // The promotion separator is a single character, while Parts takes a text, hence the
    // one-character string. The last argument is the number of parts the value must have.
    EXPECT_TRUE(RemoteValueParser::Parts(ServiceTexts::kDefaultD, std::string(1, ServiceTexts::kPromotionSeparator), 2));
    EXPECT_TRUE(RemoteValueParser::Parts(ServiceTexts::kDefaultA, ServiceTexts::kSeparator, 2));
    EXPECT_TRUE(RemoteValueParser::Parts(ServiceTexts::kDefaultE, ServiceTexts::kSeparator, 2));
    // C is the three-part form, where the values above need only two.
    EXPECT_TRUE(RemoteValueParser::Parts(ServiceTexts::kDefaultC, ServiceTexts::kSeparator, 3));
}

TEST_F(RemoteConfigApplyTest, ABadValueIsNamedInAnErrorLine) {
    Install(ScenarioBuilder().RemoteValue(KeyOf(AdTransition::GameFailTo), "1_x"));
    std::vector<std::string> errors;
    // Subscribed after Install and before the wait, as the line is written while the chain applies
    // the values.
    engine::Log::Subscribe([&errors](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    });
    ASSERT_TRUE(WaitUntilReady());
    // ASSERT, since the next lines read errors[0]. Exactly one line also means that the accepted
    // values report no error.
    ASSERT_EQ(errors.size(), 1u);
    // Key and value are searched for separately, so the wording around them may change without
    // breaking the test.
    EXPECT_NE(errors[0].find(KeyOf(AdTransition::GameFailTo)), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("1_x"), std::string::npos) << errors[0];
}

TEST_F(RemoteConfigApplyTest, ALaterApplicationOverwritesAndTheUnsetPromotionKeepsItsSwitch) {
    Install(ScenarioBuilder().RemoteValue(Keys::kCrossPromo, "1_5").RemoteValue(Keys::kRewardAmount, "300"));
    ASSERT_TRUE(WaitUntilReady());
    ASSERT_TRUE(Ads::state_CrossPromoShow);
    // The watchdog's retry runs the chain again on what the server now holds.
    engine::sdk::Services::scenario().remoteConfig.values = {{Keys::kCrossPromo, ServiceTexts::kUnset},
                                                             {Keys::kRewardAmount, "400"}};
    // The second run starts from the fields the first one left, not from the starting values. The
    // unset promotion therefore keeps the 1 and the 5 of "1_5", while the amount goes from 300 to
    // 400.
    manager->InitOnlineServices();
    // A fixed wait, because the ready flag was already set by the first run and so does not by
    // itself show that the second has ended.
    Wait(3.0);
    EXPECT_EQ(Ads::rewardAmount, 400);
    EXPECT_TRUE(Ads::state_CrossPromoShow);
    EXPECT_EQ(Ads::counter_CrossPromoShow, 5);
    EXPECT_TRUE(Ads::isOnlineServicesReady);
}

TEST_F(RemoteConfigApplyTest, TheRemoteUnitIdsReachTheWrapper) {
    Install(ScenarioBuilder().RemoteValue(Keys::kAdUnitIds, "{\"appOpenAdId\":\"remote/app-open\"}"));
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(wrapper->appOpenAdId, "remote/app-open");
    // A valid object decides all the ids it can name: a key it lacks gives an empty id and does
    // not fall back to the built-in one.
    EXPECT_EQ(wrapper->defaultRewardedAdID, "");
    // The empty object would leave the app-open id empty, so finding the test id shows that the
    // test switch goes before the unit-id value.
    Install(ScenarioBuilder().RemoteValue(Keys::kTestAds, "true").RemoteValue(Keys::kAdUnitIds, "{}"));
    ASSERT_TRUE(WaitUntilReady());
    EXPECT_EQ(wrapper->appOpenAdId, AdTexts::kTestAppOpenAdId);
}

TEST(RemoteValueParserTest, NumbersBecomeIntegersWithoutOverflow) {
    struct Row {
        double value;
        int expected;
    };
    // Fractions are cut towards zero, so -12.9 gives -12 and not -13. Values beyond the int range
    // stop at its ends: 3e9 is above 2147483647 and gives INT_MAX. NaN has no nearest integer and
    // gives the fallback, 77, which no other row expects.
    const Row rows[] = {{12.9, 12},   {-12.9, -12},        {0.0, 0},          {3e9, INT_MAX},
                        {-3e9, INT_MIN}, {1e300, INT_MAX}, {-1e300, INT_MIN}, {std::nan(""), 77}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(RemoteValueParser::ToInt(row.value, 77), row.expected);
    }
}

TEST(RemoteValueParserTest, DecimalIntegersAndTheirParts) {
    // Spaces around the number and a single leading sign are accepted.
    EXPECT_EQ(RemoteValueParser::DecimalInt(" -12 "), -12);
    EXPECT_EQ(RemoteValueParser::DecimalInt("+7"), 7);
    // The last two are one step outside the int range at either end. Here too large a number is
    // refused, whereas ToInt brings it to the nearest limit.
    for (const char* bad : {"", " ", "+", "-", "+-1", "1.5", "0x10", "12a", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(RemoteValueParser::DecimalInt(bad));
    }
    // Parts beyond the number asked for are not parsed, so the trailing "x" does no harm.
    EXPECT_EQ(RemoteValueParser::Parts("1_2_3_x", "_", 3), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(RemoteValueParser::Parts("1_2", "_", 3));
    // The trailing separator makes a third part, but an empty one, and an empty part is not a
    // number. The next line has the same case at the front.
    EXPECT_FALSE(RemoteValueParser::Parts("1_2_", "_", 3));
    EXPECT_FALSE(RemoteValueParser::Parts("_1", "_", 2));
}

// --- the unit ids ------------------------------------------------------------------------------

struct Ids {
    // The order matters: Of() and the constants below fill this struct by position, and as all
    // members are strings, two swapped entries would still compile.
    std::string appOpen, rewarded, revive, interstitial, splash, winFail, adaptive, mRec, standard;
    bool operator==(const Ids&) const = default;
    static Ids Of(const AdNetworkManager& w) {
        return {w.appOpenAdId,          w.defaultRewardedAdID,   w.reviveRewardedAdID,
                w.defaultInterstitialAdID, w.splashInterstitialAdID, w.winFailInterstitialAdID,
                w.adaptiveBannerAdID,   w.mRecBannerAdID,        w.standardIdBannerAd};
    }
};

// The bars keep the nine positions visible even when some ids are empty.
void PrintTo(const Ids& i, std::ostream* out) {
    *out << i.appOpen << " | " << i.rewarded << " | " << i.revive << " | " << i.interstitial << " | " << i.splash
         << " | " << i.winFail << " | " << i.adaptive << " | " << i.mRec << " | " << i.standard;
}

// The adaptive banner id stands twice: the last place is the standard banner's, which carries the
// same id.
const Ids kBuiltIn{AdTexts::kAppOpenAdId,          AdTexts::kDefaultRewardedAdId,   AdTexts::kReviveRewardedAdId,
                   AdTexts::kDefaultInterstitialAdId, AdTexts::kSplashInterstitialAdId, AdTexts::kWinFailInterstitialAdId,
                   AdTexts::kAdaptiveBannerAdId,   AdTexts::kMRecBannerAdId,        AdTexts::kAdaptiveBannerAdId};

using SetIDsTest = testsupport::GameServicesFixture;

// SetIDs has three outcomes: test ids when the switch is on, ids from the text when it is a usable
// object, and the built-in ids otherwise. The ninth id, the standard banner's, is expected to be
// the same in all rows.
TEST_F(SetIDsTest, TheEightIdsForEachFormOfTheUnitIdValue) {
    // Each unit gets its own letter, so an id that lands in the wrong field shows up in the
    // comparison.
    const std::string all =
        R"({"appOpenAdId":"a","defaultRewardedAdID":"r","reviveRewardedAdID":"v","defaultInterstitialAdID":"i",)"
        R"("splashInterstitialAdID":"s","winFailInterstitialAdID":"w","adaptiveBannerAdID":"b","mRecBannerAdID":"m"})";
    const std::string noMRec =
        R"({"appOpenAdId":"a","defaultRewardedAdID":"r","reviveRewardedAdID":"v","defaultInterstitialAdID":"i",)"
        R"("splashInterstitialAdID":"s","winFailInterstitialAdID":"w","adaptiveBannerAdID":"b"})";
    const Ids fromJson{"a", "r", "v", "i", "s", "w", "b", "m", AdTexts::kAdaptiveBannerAdId};
    Ids withoutMRec = fromJson;
    withoutMRec.mRec = "";
    // The test ids are fewer than the units: both rewarded units share one, and so do the three
    // interstitials.
    const Ids test{AdTexts::kTestAppOpenAdId,      AdTexts::kTestRewardedAdId,       AdTexts::kTestRewardedAdId,
                   AdTexts::kTestInterstitialAdId, AdTexts::kTestInterstitialAdId,   AdTexts::kTestInterstitialAdId,
                   AdTexts::kTestAdaptiveBannerAdId, AdTexts::kTestMRecBannerAdId, AdTexts::kAdaptiveBannerAdId};
    // Only eight ids are emptied below; the standard one keeps its built-in value, as SetIDs is
    // not expected to change it.
    Ids nullAppOpen = kBuiltIn;
    for (std::string* id : {&nullAppOpen.appOpen, &nullAppOpen.rewarded, &nullAppOpen.revive, &nullAppOpen.interstitial,
                            &nullAppOpen.splash, &nullAppOpen.winFail, &nullAppOpen.adaptive, &nullAppOpen.mRec}) {
        *id = "";
    }
    struct Row {
        const char* name;
        bool testAds;
        std::string text;
        Ids expected;
    };
    // The text is taken whole or not at all. One key of the wrong type, the 5 in the next to last
    // row, discards the valid "a" beside it and brings back the built-in ids, while a null or
    // absent key is accepted and only empties its own id.
    const Row rows[] = {
        {"test advertisements ignore the text", true, all, test},
        {"no text: the built-in ids", false, "", kBuiltIn},
        {"all eight", false, all, fromJson},
        {"a missing key leaves its unit without an id", false, noMRec, withoutMRec},
        {"null and absent keys alike", false, R"({"appOpenAdId":null})", nullAppOpen},
        {"not JSON", false, "{\"appOpenAdId\":", kBuiltIn},
        {"not an object", false, "[\"a\"]", kBuiltIn},
        {"a key of the wrong type", false, R"({"appOpenAdId":"a","mRecBannerAdID":5})", kBuiltIn},
        {"a string that is no JSON at all", false, "unset", kBuiltIn},
    };
    // No wait follows, as SetIDs is called directly on the wrapper and the rows do not depend on
    // the chain.
    Install();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Start from other ids each time: every row sets all eight.
        wrapper->SetIDs(false, all);
        wrapper->SetIDs(row.testAds, row.text);
        EXPECT_EQ(Ids::Of(*wrapper), row.expected);
    }
}

}  // namespace
}  // namespace game
