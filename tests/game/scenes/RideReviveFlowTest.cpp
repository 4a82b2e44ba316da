// Whole career rides played by the shipped input scripts in the real ride scenes, headless and
// started as `overtake --ride --headless` starts them (the script plays from start-up, the
// seed, the cash the command adds). After every frame the ride is looked at from outside and
// what happened is written down in order: the countdown, the riding, each crash and whether the
// bike came back by itself, the time running out, the revive offer and how it closed, the
// finish and the results. Each ride must tell its story in that order, with the money and the
// time right where they change, and what it earned or completed must be there in the next start.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/resources/ReviveLayout.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/flow/ReviveManager.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/results/GameOverManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/HeadlessRun.h"
#include "game/scenes/RideControlScript.h"
#include "game/scenes/RideRunner.h"
#include "game/scenes/RideSelection.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

// What a ride shows, as a player would tell it.
enum class Beat {
    Countdown,    // a ready-set-go text is on the screen
    Riding,       // the first countdown is over and the race runs
    Crash,        // the bike crashed
    AutoRevive,   // ... and rides again without an offer
    TimeUp,       // the level's time ran out before its objective
    Offer,        // the revive offer opened
    PaidRevive,   // it closed because the ride was bought back with cash
    GaveUp,       // it closed early, unpaid, into the results
    OfferRanOut,  // its countdown ran out
    Finish,       // the level's objective was met
    Results,      // the results are up
};

const char* NameOf(Beat beat) {
    switch (beat) {
        case Beat::Countdown: return "countdown";
        case Beat::Riding: return "riding";
        case Beat::Crash: return "crash";
        case Beat::AutoRevive: return "automatic revive";
        case Beat::TimeUp: return "time up";
        case Beat::Offer: return "revive offer";
        case Beat::PaidRevive: return "revive for cash";
        case Beat::GaveUp: return "gave up";
        case Beat::OfferRanOut: return "offer ran out";
        case Beat::Finish: return "finish";
        case Beat::Results: return "results";
    }
    return "?";
}

// Watches one ride from outside, after each frame.
class RideStory {
public:
    struct Moment {
        Beat beat;
        double time;
    };

    std::vector<Moment> moments;
    // The first offer: cash when it opened and when it closed, the time left just before and
    // after it closed.
    int cashAtOffer = -1;
    int cashAfterOffer = -1;
    float timeLeftBeforeClose = 0.0f;
    float timeLeftAfterClose = 0.0f;
    std::string resultsTitle;

    void Look() {
        const double now = engine::Time::realtimeAsDouble;
        const PlayManager* rules = PlayManager::CachedInstance();
        const InGameUIManager* hud = InGameUIManager::Instance.Get();
        const ReviveManager* offer = ReviveManager::Instance.Get();
        const BikeController* bike = rules != nullptr ? rules->playerBike.Get() : nullptr;
        if (rules == nullptr || hud == nullptr || bike == nullptr) return;
        const bool running = RideSettings::raceState == RaceState::Running;

        if (!countdownSeen_ && CountdownTextShown(*hud)) Add(Beat::Countdown, now, countdownSeen_);
        if (!ridingSeen_ && !rules->isOnFirstCountdown && running) Add(Beat::Riding, now, ridingSeen_);

        if (PlayerProgress::crashCount > crashes_) {
            crashes_ = PlayerProgress::crashCount;
            moments.push_back({Beat::Crash, now});
            waitingForRevive_ = true;
            offerSinceCrash_ = false;
        }
        const bool offerOpen = offer != nullptr && offer->IsOfferOpen();
        if (waitingForRevive_ && !offerSinceCrash_ && !offerOpen && !bike->isCrashed && running) {
            moments.push_back({Beat::AutoRevive, now});
            waitingForRevive_ = false;
        }

        const bool timeUp = rules->timeLeft <= 0.0f && !rules->isMissionCompleted;
        if (timeUp && !timeUpSeen_) moments.push_back({Beat::TimeUp, now});
        timeUpSeen_ = timeUp;

        if (offerOpen && !offerWasOpen_) {
            moments.push_back({Beat::Offer, now});
            offerOpenedAt_ = now;
            cashAtOpen_ = PlayerProgress::cash;
            if (offersClosed_ == 0) cashAtOffer = cashAtOpen_;
            offerSinceCrash_ = true;
        } else if (!offerOpen && offerWasOpen_) {
            // Whatever the offer came to, the bike did not come back by itself.
            waitingForRevive_ = false;
            if (offersClosed_++ == 0) {
                cashAfterOffer = PlayerProgress::cash;
                timeLeftBeforeClose = lastTimeLeft_;
                timeLeftAfterClose = rules->timeLeft;
            }
            moments.push_back({ClosedBy(now), now});
        }
        offerWasOpen_ = offerOpen;
        lastTimeLeft_ = rules->timeLeft;

        if (rules->isMissionCompleted && !finishSeen_) Add(Beat::Finish, now, finishSeen_);
        if (RideOutcome::resultsShown && !resultsSeen_) {
            Add(Beat::Results, now, resultsSeen_);
            const GameOverManager* results = GameOverManager::Instance.Get();
            if (results != nullptr && results->titleText) resultsTitle = results->titleText->text;
        }
    }

    std::vector<Beat> Beats() const {
        std::vector<Beat> beats;
        for (const Moment& m : moments) beats.push_back(m.beat);
        return beats;
    }

    std::string Text() const {
        std::string text;
        for (const Moment& m : moments) text += std::to_string(m.time) + " s  " + NameOf(m.beat) + "\n";
        return text;
    }

private:
    static bool CountdownTextShown(const InGameUIManager& hud) {
        const CountDownAnimation* countdown = hud.countDownAnimation.Get();
        if (countdown == nullptr) return false;
        for (const engine::Ref<engine::CanvasGroup>& text : countdown->countDownTextCG) {
            if (text && text->alpha > 0.5f) return true;
        }
        return false;
    }

    Beat ClosedBy(double now) const {
        if (PlayerProgress::cash < cashAtOpen_) return Beat::PaidRevive;
        const bool early = now - offerOpenedAt_ < ReviveLayout::kOfferSeconds - 0.5;
        return early ? Beat::GaveUp : Beat::OfferRanOut;
    }

    void Add(Beat beat, double now, bool& seen) {
        moments.push_back({beat, now});
        seen = true;
    }

    bool countdownSeen_ = false;
    bool ridingSeen_ = false;
    int crashes_ = PlayerProgress::crashCount;
    bool waitingForRevive_ = false;
    bool offerSinceCrash_ = false;
    bool timeUpSeen_ = false;
    bool offerWasOpen_ = false;
    double offerOpenedAt_ = 0.0;
    int offersClosed_ = 0;
    int cashAtOpen_ = 0;
    float lastTimeLeft_ = 0.0f;
    bool finishSeen_ = false;
    bool resultsSeen_ = false;
};

struct ScriptedRide {
    const char* script;  // in data/scripts
    int addCash;         // what its command adds before the ride
    std::vector<Beat> story;
    const char* resultsTitle;
    int crashes;
    int paidRevives;
    bool levelCompleted;
};

void PrintTo(const ScriptedRide& ride, std::ostream* out) { *out << ride.script; }

std::string ScriptPath(const char* name) { return std::string(OVERTAKE_SOURCE_DIR) + "/data/scripts/" + name; }

class RideReviveFlowTest : public testsupport::GameFixture, public ::testing::WithParamInterface<ScriptedRide> {};

// Level 1 on seed 1, as the scripts' headers say; played from a fresh installation.
TEST_P(RideReviveFlowTest, TheShippedScriptTellsItsStoryInOrderAndItsOutcomeIsSaved) {
    const ScriptedRide& ride = GetParam();
    std::string error;
    std::optional<RideControlScript> script = RideControlScript::Load(ScriptPath(ride.script), error);
    ASSERT_TRUE(script) << error;
    RideControlScript::Play(std::move(*script));
    engine::Random::SetGlobalSeed(1);
    Launch(1);
    ASSERT_TRUE(HeadlessRun::ApplyEarnings(ride.addCash, 0));
    const int cashAtStart = PlayerProgress::cash;
    RideRequest request;
    request.mode = Mode::Career;
    request.level = 1;
    ASSERT_TRUE(RideSelection::Apply(request, error)) << error;

    RideRunner runner(60 * 150);
    runner.Begin();
    engine::HeadlessDriver driver;
    RideStory story;
    while (runner.stop() == RideStop::Running && driver.RunFrame()) {
        runner.AfterFrame();
        story.Look();
    }
    ASSERT_EQ(runner.stop(), RideStop::Results) << story.Text();

    std::vector<std::string> told, expected;
    for (Beat b : story.Beats()) told.emplace_back(NameOf(b));
    for (Beat b : ride.story) expected.emplace_back(NameOf(b));
    EXPECT_EQ(told, expected) << story.Text();
    EXPECT_EQ(story.resultsTitle, ride.resultsTitle);
    EXPECT_EQ(PlayerProgress::crashCount - runner.crashesBefore(), ride.crashes);

    // The offer opened on the money the player had; a paid revive took its price and gave
    // time to go on with; whatever else the ride paid or took shows in the end balance.
    const int price = ReviveManager::RevivePrice();
    EXPECT_EQ(story.cashAtOffer, cashAtStart);
    // Both could pay: giving up is the player's answer, not the lack of cash.
    EXPECT_GE(story.cashAtOffer, price);
    if (ride.paidRevives > 0) {
        EXPECT_EQ(story.cashAfterOffer, cashAtStart - price);
        EXPECT_NEAR(story.timeLeftBeforeClose, 0.0f, 0.01f);
        // A career level's revive gives 20 seconds (30 only on the max-combo levels).
        EXPECT_NEAR(story.timeLeftAfterClose - story.timeLeftBeforeClose, 20.0f, 0.05f);
    }
    const GameOverManager* results = GameOverManager::Instance.Get();
    ASSERT_NE(results, nullptr);
    // The results take the screen alone: the message of the ride's end has gone.
    const InGameUIManager* hud = InGameUIManager::Instance.Get();
    ASSERT_NE(hud, nullptr);
    for (const engine::Ref<engine::Object>* end : {&hud->crashedPopUp, &hud->timeUpPopUp, &hud->completedPopUp}) {
        EXPECT_FALSE(end->Get() != nullptr && end->Get()->activeInHierarchy());
    }
    const int cashAtEnd = cashAtStart - ride.paidRevives * price + results->finalEarnings;
    EXPECT_EQ(PlayerProgress::cash, cashAtEnd);

    // The next start finds the balance and the level as the ride left them.
    Quit();
    Launch();
    EXPECT_EQ(PlayerProgress::cash, cashAtEnd);
    EXPECT_EQ(Levels::GetInstance()->missionList[0].IsCompleted(), ride.levelCompleted);
}

using B = Beat;
INSTANTIATE_TEST_SUITE_P(
    CareerLevelOne, RideReviveFlowTest,
    ::testing::Values(
        // Two crashes into the traffic, each revived by itself; the brake holds the bike back
        // until the time runs out; bought back for cash, it reaches the finish.
        ScriptedRide{"career-revive-for-cash.txt", 1000,
                     {B::Countdown, B::Riding, B::Crash, B::AutoRevive, B::Crash, B::AutoRevive, B::TimeUp, B::Offer,
                      B::PaidRevive, B::Finish, B::Results},
                     RideTexts::kTitleCompleted, 2, 1, true},
        // On the brake all the way: the time runs out, and with the price in hand the player gives up.
        ScriptedRide{"career-give-up.txt", 0, {B::Countdown, B::Riding, B::TimeUp, B::Offer, B::GaveUp, B::Results},
                     RideTexts::kTitleTimeOut, 0, 0, false}),
    [](const ::testing::TestParamInfo<ScriptedRide>& info) { return info.index == 0 ? "ReviveForCash" : "GiveUp"; });

}  // namespace
}  // namespace game
