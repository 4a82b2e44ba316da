// The consent stand-in headless: what each scenario leaves CanRequestAds at, whether the form
// is asked for, and the answer kept across a restart of the game.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/sdk/ConsentForm.h"
#include "engine/sdk/ConsentInformation.h"
#include "engine/sdk/StandInTexts.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;

class ConsentTest : public testsupport::ServicesFixture {
protected:
    // The game's gathering: update, then the form when ads may not be requested yet. Returns
    // the error text that reached the end (empty: none).
    std::string Gather() {
        // Tells "not finished" (no value) from "finished without an error" (empty text). The
        // callbacks write to this local, so the update and the form must both answer within the 3
        // s waited below.
        std::optional<std::string> result;
        ConsentInformation::Update({}, [&result](ConsentCompletion error) {
            // The error is looked at first: a failed update ends the gathering with its text even
            // if an earlier answer already allows ads, and no form is asked for.
            if (error || ConsentInformation::CanRequestAds()) {
                result = error ? error->message : "";
                return;
            }
            ConsentForm::LoadAndShowConsentFormIfRequired(
                [&result](ConsentCompletion formError) { result = formError ? formError->message : ""; });
        });
        Wait(3.0);
        EXPECT_TRUE(result.has_value()) << "the gathering completes";
        // No row expects "(none)", so a gathering that never completes fails the caller's
        // comparison too.
        return result.value_or("(none)");
    }
};

TEST_F(ConsentTest, EachScenarioLeavesAdsAllowedOrNot) {
    struct Row {
        const char* name;
        ScenarioBuilder scenario;
        bool canRequestAds;
        bool formAsked;
        const char* error;
        bool personalized;
    };
    // Being allowed to request ads and personalising them are separate: a refusal still gives
    // canRequestAds = true, with personalized = false. Personalised stays true as long as nothing
    // was refused, even where an error leaves ads not allowed.
    const Row rows[] = {
        {"not required (headless default)", ScenarioBuilder(), true, false, "", true},
        {"required, accepted", ScenarioBuilder().ConsentRequired(true), true, true, "", true},
        {"required, refused", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Refuse), true, true, "",
         false},
        {"form closed with an error", ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Accept, 1, "Form broke."),
         false, true, "Form broke.", true},
        {"update error", ScenarioBuilder().ConsentRequired(true).ConsentUpdate(0.3, "Server down."), false, false,
         "Server down.", true},
        {"update error after an earlier answer",
         ScenarioBuilder().ConsentRequired(true).ConsentUpdate(0.3, "Server down.").EarlierConsent(ConsentAnswer::Refuse), true,
         false, "Server down.", false},
        {"offline", ScenarioBuilder().Unreachable(), false, false, StandInTexts::kOffline, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh(row.scenario);
        // Update and form must both answer on unscaled time, as the gathering may run while the
        // game is paused.
        engine::Time::timeScale = 0.0f;
        EXPECT_EQ(Gather(), row.error);
        EXPECT_EQ(ConsentInformation::CanRequestAds(), row.canRequestAds);
        EXPECT_EQ(engine::sdk::CallRecord::Count("consent", "loadAndShowForm"), row.formAsked ? 1 : 0);
        EXPECT_EQ(ConsentInformation::personalizedAds(), row.personalized);
    }
}

TEST_F(ConsentTest, AnAnswerIsKeptAcrossARestartAndNoFormIsAskedAgain) {
    Start(ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Refuse));
    EXPECT_FALSE(ConsentInformation::CanRequestAds()) << "nothing answered yet";
    Gather();
    ASSERT_TRUE(ConsentInformation::CanRequestAds());

    // This run would accept if a form were shown. If one were asked for by mistake,
    // personalizedAds would turn true and the last check would fail.
    Restart(ScenarioBuilder().ConsentRequired(true).ConsentForm(ConsentAnswer::Accept));
    EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "from the start of the run, before any update";
    EXPECT_EQ(Gather(), "");
    // The calls are counted anew after the restart; the form shown in the first run is not
    // included.
    EXPECT_EQ(engine::sdk::CallRecord::Count("consent", "loadAndShowForm"), 0);
    EXPECT_FALSE(ConsentInformation::personalizedAds()) << "the refusal still stands";
}

}  // namespace
