/*
 * Passes tokens and messages to listeners by way of ServiceQueue. The scenario's token is queued
 * by AddTokenReceived and its messages by StartMessaging, while the Send methods queue whatever
 * they are given. Each queued action ends in RaiseToken or RaiseMessage, which records the event
 * before the listeners hear it. Listeners, the token flag and the message counter share one State.
 */
#include "engine/sdk/Messaging.h"

#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ServiceEvent.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "messaging";

struct State {
    ServiceEvent<const MessagingToken&> tokenReceived;
    ServiceEvent<const MessagingMessage&> messageReceived;
    bool tokenQueued = false;
    int messagesSent = 0;
};

State& S() {
    static State state;
    return state;
}

void RaiseToken(const MessagingToken& token) {
    CallRecord::Add(kService, "token");
    S().tokenReceived.Invoke(token);
}

void RaiseMessage(const MessagingMessage& message) {
    CallRecord::Add(kService, "message", message.from);
    S().messageReceived.Invoke(message);
}

// Fills in only what is empty. The first message without an id becomes "message-1"; one that
// brings its own id does not advance the counter. Numbers follow the order of queueing, not of
// arrival.
MessagingMessage Numbered(MessagingMessage m) {
    if (m.messageId.empty()) m.messageId = "message-" + std::to_string(++S().messagesSent);
    if (m.from.empty()) m.from = StandInTexts::kMessageSender;
    return m;
}

}  // namespace

int Messaging::AddTokenReceived(std::function<void(const MessagingToken&)> listener) {
    CallRecord::Add(kService, "addTokenReceived");
    State& s = S();
    const MessagingScenario& m = Services::scenario().messaging;
    // The flag keeps a second listener from queueing the scenario's token again. An empty token
    // leaves it unset.
    if (!s.tokenQueued && !m.token.empty()) {
        s.tokenQueued = true;
        // Copied, so the queued action does not depend on the scenario still being the same when
        // it runs.
        const MessagingToken token{m.token};
        ServiceQueue::After(m.tokenDelay, [token] { RaiseToken(token); });
    }
    return s.tokenReceived.AddListener(std::move(listener));
}

int Messaging::AddMessageReceived(std::function<void(const MessagingMessage&)> listener) {
    CallRecord::Add(kService, "addMessageReceived");
    return S().messageReceived.AddListener(std::move(listener));
}

void Messaging::RemoveTokenReceived(int id) { S().tokenReceived.RemoveListener(id); }
void Messaging::RemoveMessageReceived(int id) { S().messageReceived.RemoveListener(id); }

void Messaging::SendToken(std::string token) {
    const MessagingToken t{std::move(token)};
    ServiceQueue::After(0.0, [t] { RaiseToken(t); });
}

void Messaging::SendMessage(MessagingMessage message) {
    const MessagingMessage m = Numbered(std::move(message));
    ServiceQueue::After(0.0, [m] { RaiseMessage(m); });
}

void detail::StartMessaging() {
    for (const MessageScenario& m : Services::scenario().messaging.messages) {
        const MessagingMessage message = Numbered({m.from, {}, m.data});
        ServiceQueue::At(m.at, [message] { RaiseMessage(message); });
    }
}

// Drops the listeners and restarts numbering at "message-1". Queued actions look up S() when they
// run, so they would meet the new state.
void detail::ResetMessaging() { S() = State{}; }

}  // namespace engine::sdk
