/*
 * Checks which log messages pass the filter, how they reach subscribers, and what place they
 * report as their origin. The filter, the echo flag and the subscriptions belong to Log as a
 * whole, so one test's settings could affect the next. Log::Reset restores the filter and drops
 * the subscribers, and the tests turn echoing off again after each call to it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::Log;
using engine::LogType;

class LogTest : public testsupport::EngineFixture {
protected:
    // The base set-up goes first, so the echo flag set here has the last word.
    void SetUp() override {
        EngineFixture::SetUp();
        Log::echoToStderr = false;
    }
};

TEST_F(LogTest, FilterLetsThroughTheLevelAndWhatIsMoreSevere) {
    const std::vector<LogType> all = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log,
                                      LogType::Exception};
    struct Case {
        LogType filter;
        std::vector<LogType> passing;
    };
    // Error outranks Assert, then come Warning and Log. Exception stands outside this scale: it
    // passes every filter, and as a filter it lets everything through.
    const std::vector<Case> cases = {
        {LogType::Log, all},
        {LogType::Warning, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Exception}},
        {LogType::Assert, {LogType::Error, LogType::Assert, LogType::Exception}},
        {LogType::Error, {LogType::Error, LogType::Exception}},
        {LogType::Exception, all},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(engine::LogTypeName(tc.filter));
        Log::Reset();
        Log::echoToStderr = false;
        Log::filterLogType = tc.filter;
        std::vector<LogType> received;
        Log::Subscribe([&](const std::string&, const std::string&, LogType t) { received.push_back(t); });
        for (LogType t : all) Log::Message(t, "m");
        EXPECT_EQ(received, tc.passing);
        // Passes has to give the same answer as the actual delivery for each type.
        for (LogType t : all) {
            const bool expected = std::find(tc.passing.begin(), tc.passing.end(), t) != tc.passing.end();
            EXPECT_EQ(Log::Passes(t), expected) << engine::LogTypeName(t);
        }
    }
}

TEST_F(LogTest, SubscribersReceiveTextAndTypeUntilTheyLeave) {
    std::vector<std::string> a, b;
    const int ida = Log::Subscribe([&](const std::string& text, const std::string&, LogType t) {
        a.push_back(std::string(engine::LogTypeName(t)) + ":" + text);
    });
    Log::Subscribe([&](const std::string& text, const std::string&, LogType) { b.push_back(text); });
    Log::Warning("low fuel");
    Log::Unsubscribe(ida);
    Log::Error("engine stalled");
    // Must leave the remaining subscriber alone, as the check on b shows.
    Log::Unsubscribe(12345);  // unknown ids are ignored
    EXPECT_EQ(a, std::vector<std::string>{"warning:low fuel"});
    EXPECT_EQ(b, (std::vector<std::string>{"low fuel", "engine stalled"}));
}

TEST_F(LogTest, HandlersMayChangeTheSubscriptionsWhileAMessageIsDelivered) {
    std::vector<std::string> calls;
    // Declared before the handlers, which capture them by reference: the ids are only assigned
    // once Subscribe returns, and are read when a message arrives.
    int second = 0;
    int self = 0;
    self = Log::Subscribe([&](const std::string&, const std::string&, LogType) {
        calls.push_back("first");
        Log::Unsubscribe(self);    // leaves during its own call
        Log::Unsubscribe(second);  // and removes the next one before it is reached
        // Added in the middle of a delivery, so it must not hear "one". By "two" it is the only
        // subscriber left.
        Log::Subscribe([&](const std::string&, const std::string&, LogType) { calls.push_back("newcomer"); });
    });
    second = Log::Subscribe([&](const std::string&, const std::string&, LogType) { calls.push_back("second"); });
    Log::Info("one");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    Log::Info("two");
    EXPECT_EQ(calls, std::vector<std::string>{"newcomer"});
}

TEST_F(LogTest, EachMessageCarriesThePlaceThatLoggedItAsItsStackTrace) {
    std::vector<std::string> traces;
    Log::Subscribe([&](const std::string&, const std::string& trace, LogType) { traces.push_back(trace); });
    // The expected line number is worked out below as __LINE__ - 7, which must point at this loop.
    // Adding or removing lines between the two means changing the 7.
    for (int i = 0; i < 2; ++i) Log::Error("stalled");  // one place, twice
    Log::Error("stalled");                              // the same text from another line
    Log::Message(LogType::Warning, "stalled");
    ASSERT_EQ(traces.size(), 4u);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(traces[1], traces[2]);
    EXPECT_NE(traces[2], traces[3]);
    const int line = __LINE__ - 7;
    EXPECT_EQ(traces[0].rfind("at LogTest.cpp:" + std::to_string(line) + " in ", 0), 0u) << traces[0];
    EXPECT_EQ(traces[0], "at LogTest.cpp:" + std::to_string(line) + " in TestBody");
}

TEST_F(LogTest, MessagesFromOtherThreadsAreDelivered) {
    // Atomic because the handler can be called from several worker threads.
    std::atomic<int> count{0};
    Log::Subscribe([&](const std::string&, const std::string&, LogType) { ++count; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::Info("worker");
        });
    // Changes the subscriptions while the workers are logging. The counting handler must still get
    // all 4 x 200 = 800 messages.
    for (int i = 0; i < 50; ++i) {
        const int id = Log::Subscribe([](const std::string&, const std::string&, LogType) {});
        Log::Unsubscribe(id);
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(count.load(), 800);
}

TEST_F(LogTest, ResetRestoresTheFilterAndDropsSubscribers) {
    int calls = 0;
    Log::Subscribe([&](const std::string&, const std::string&, LogType) { ++calls; });
    // Moved off its default, so the check after Reset proves that it was restored.
    Log::filterLogType = LogType::Error;
    Log::Reset();
    Log::echoToStderr = false;
    EXPECT_EQ(Log::filterLogType, LogType::Log);
    Log::Info("after reset");
    EXPECT_EQ(calls, 0);
}

}  // namespace
