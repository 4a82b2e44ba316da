/*
 * Plays a scenario's token and message through the messaging service and checks when, how often
 * and in what order the listeners hear them, then sends a message by hand.
 */
#include "engine/sdk/Messaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;

class MessagingTest : public testsupport::ServicesFixture {};

TEST_F(MessagingTest, TheTokenAndTheScenariosMessagesReachEveryListenerAddedBeforeThem) {
    Start(ScenarioBuilder().Token("token-1", 1.0).Message(2.0, "promo-sender", {{"k", "v"}}));
    std::vector<std::string> heard;
    // Added twice, as the online start-up does on each retry: each event is heard twice.
    for (int i = 0; i < 2; ++i) {
        Messaging::AddTokenReceived([&heard](const MessagingToken& t) { heard.push_back("token " + t.token); });
        Messaging::AddMessageReceived([&heard](const MessagingMessage& m) { heard.push_back("message " + m.from); });
    }
    Wait(0.9);
    EXPECT_TRUE(heard.empty());
    // Now at 2.1 s, past both the token at 1.0 s and the message at 2.0 s.
    Wait(1.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"token token-1", "token token-1", "message promo-sender",
                                               "message promo-sender"}));
    heard.clear();
    // An empty message gets a default sender and arrives by the next frame.
    Messaging::SendMessage({});
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"message stand-in-sender", "message stand-in-sender"}));
}

}  // namespace
