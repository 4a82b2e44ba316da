#pragma once
// One consent gathering: the completion it was given, and the two answers of the consent
// service that lead to it: the information update, then (when consent is still missing) the
// form. The completion is called once, with the error's message or with empty text. While the
// form is up the game waits (a hold on the time scale), so nothing runs on behind a question the
// player has to answer first.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TimeHold.h"
#include "engine/sdk/ConsentTypes.h"

namespace game {

class ConsentRequestClosure : public std::enable_shared_from_this<ConsentRequestClosure> {
public:
    using Completion = std::function<void(const std::string& error)>;

    explicit ConsentRequestClosure(Completion onComplete) : onComplete_(std::move(onComplete)) {}

    // The information update answered: with an error, or with advertisements already allowed,
    // the gathering ends; otherwise the form is loaded and shown when it is required.
    void OnConsentInfoUpdated(const engine::sdk::ConsentCompletion& error);
    // The form closed (or was not needed): the gathering ends.
    void OnConsentFormDismissed(const engine::sdk::ConsentCompletion& error);

    bool completed() const { return completed_; }

private:
    void Complete(const engine::sdk::ConsentCompletion& error);

    Completion onComplete_;
    bool completed_ = false;
    engine::TimeHold formHold_;
};

}  // namespace game
