/*
 * Holds the consent status and answer in one state shared by ConsentInformation and ConsentForm.
 * StartConsent restores an earlier answer, Update decides whether a form is required, and the
 * form's answer turns the status to Obtained and is written to the store. Completions run from
 * ServiceQueue, not inside the call that passed them in.
 */
#include "engine/sdk/ConsentInformation.h"

#include <string>
#include <vector>

#include "engine/net/Reachability.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ConsentDialog.h"
#include "engine/sdk/ConsentForm.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/ServiceStore.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "consent";
constexpr const char* kAnswerKey = "answer";
constexpr const char* kAccepted = "accepted";
constexpr const char* kRefused = "refused";
constexpr int kNetworkError = 2;
constexpr int kFormError = 5;

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<ConsentAnswer> answer;
    // Completions of the forms waiting for the open dialog's answer.
    std::vector<std::function<void(ConsentCompletion)>> waiting;
};

State& S() {
    static State state;
    return state;
}

// The player's (or the scenario's) answer: consent obtained, kept in the data folder.
void Answer(ConsentAnswer answer) {
    State& s = S();
    s.answer = answer;
    s.status = ConsentStatus::Obtained;
    CallRecord::Add(kService, "answered", answer == ConsentAnswer::Accept ? kAccepted : kRefused);
    // StartConsent reads this same key and these same two words in a later run.
    ServiceStore::Write(StandInTexts::kConsentFile, {{kAnswerKey, answer == ConsentAnswer::Accept ? kAccepted : kRefused}});
}

// Takes the list out before calling anyone, so a completion that asks for the form again adds to a
// fresh list and not to the one being walked.
void CompleteWaiting(ConsentCompletion result) {
    std::vector<std::function<void(ConsentCompletion)>> waiting;
    waiting.swap(S().waiting);
    for (auto& done : waiting)
        if (done) done(result);
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(ConsentCompletion)> onComplete) {
    std::string ids;
    // Joins the ids with commas: "a" and "b" become "a,b".
    for (const std::string& id : parameters.consentDebugSettings.testDeviceHashedIds) ids += (ids.empty() ? "" : ",") + id;
    CallRecord::Add(kService, "update",
                    std::string(parameters.tagForUnderAgeOfConsent ? "underAge" : "adult") + " geography " +
                        std::to_string(static_cast<int>(parameters.consentDebugSettings.debugGeography)) + " devices " +
                        ids);
    const ConsentScenario& c = Services::scenario().consent;
    ConsentCompletion error;
    if (!Reachability::InternetReachable()) {
        error = FormError{kNetworkError, StandInTexts::kOffline};
    } else if (!c.updateError.empty()) {
        error = FormError{kNetworkError, c.updateError};
    }
    // The scenario's setting wins; without one, a form is required only in a window.
    const bool required = c.required.value_or(Services::windowed());
    ServiceQueue::After(c.updateDelay, [error, required, done = std::move(onComplete)] {
        State& s = S();
        // After an error the status stays as it was, so consent obtained earlier still allows
        // advertisements.
        if (!error) {
            // Looked up when the update completes, so an answer given during the delay counts too.
            // An answer outweighs `required`.
            if (s.answer) {
                s.status = ConsentStatus::Obtained;
            } else {
                s.status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
            }
        }
        CallRecord::Add(kService, error ? "updateFailed" : "updated", error ? error->message : std::string());
        if (done) done(error);
    });
}

bool ConsentInformation::CanRequestAds() {
    const ConsentStatus st = S().status;
    return st == ConsentStatus::NotRequired || st == ConsentStatus::Obtained;
}

ConsentStatus ConsentInformation::status() { return S().status; }

// An empty optional differs from Refuse, so this is true while no answer exists.
bool ConsentInformation::personalizedAds() { return S().answer != ConsentAnswer::Refuse; }

void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(ConsentCompletion)> onDismissed) {
    CallRecord::Add(kService, "loadAndShowForm");
    const ConsentScenario& c = Services::scenario().consent;
    State& s = S();
    // Required is set only by a successful Update, so a call before that completes without a form
    // and without an error.
    if (s.status != ConsentStatus::Required) {
        ServiceQueue::After(0.0, [done = std::move(onDismissed)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    // The status remains Required here, so a later call tries the form again.
    if (!c.formError.empty()) {
        const FormError error{kFormError, c.formError};
        ServiceQueue::After(0.0, [error, done = std::move(onDismissed)] {
            CallRecord::Add(kService, "formFailed", error.message);
            if (done) done(error);
        });
        return;
    }
    // An empty callback is stored as well: the size of the list tells whether a form is already
    // pending, and CompleteWaiting skips empty ones.
    s.waiting.push_back(std::move(onDismissed));
    if (s.waiting.size() > 1) return;  // the form is up already: this one waits for its answer too
    if (Services::windowed()) {
        ConsentDialog::Open([](ConsentAnswer answer) {
            // The status is Obtained from the press on, while the completions wait for the queue.
            // A form call made in between therefore takes the not-required path.
            Answer(answer);
            ServiceQueue::After(0.0, [] { CompleteWaiting(std::nullopt); });
        });
        return;
    }
    const ConsentAnswer answer = c.answer;
    ServiceQueue::After(c.formDelay, [answer] {
        Answer(answer);
        CompleteWaiting(std::nullopt);
    });
}

void detail::StartConsent() {
    State& s = S();
    const ConsentScenario& c = Services::scenario().consent;
    // The scenario's earlier answer takes precedence over the stored one, and the file is then not
    // read.
    if (c.earlierAnswer) {
        s.answer = c.earlierAnswer;
    } else {
        const std::string kept = ServiceStore::Read(StandInTexts::kConsentFile)[kAnswerKey];
        // Text other than these two words sets no answer.
        if (kept == kAccepted) s.answer = ConsentAnswer::Accept;
        if (kept == kRefused) s.answer = ConsentAnswer::Refuse;
    }
    if (s.answer) s.status = ConsentStatus::Obtained;
}

// Waiting completions are dropped without being called. The stored file is untouched, so
// StartConsent can find the answer again.
void detail::ResetConsent() { S() = State{}; }

}  // namespace engine::sdk
