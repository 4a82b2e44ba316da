/*
 * Checks that application facts, opened links and the quality level take the values set and that
 * Engine::Reset puts them back. These values are shared by the whole process, so a change lasts
 * beyond the call that made it. The quality test has no engine fixture and therefore resets the
 * level itself at its end.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineFixture.h"

namespace {

using engine::Application;

class ApplicationTest : public testsupport::EngineFixture {};

// The opener lambda captures nothing and finds the test's local vector through this pointer, which
// must be cleared before that vector is gone.
std::vector<std::string>* openerCalls = nullptr;

TEST_F(ApplicationTest, MemorySizeCanBeSetAndResetToTheDevicesValue) {
    const int device = Application::systemMemorySize();
    EXPECT_GT(device, 0);
    for (const int mb : {512, 1024, 8192}) {
        Application::SetSystemMemorySize(mb);
        EXPECT_EQ(Application::systemMemorySize(), mb);
    }
    engine::Engine::Reset();
    EXPECT_EQ(Application::systemMemorySize(), device);
}

TEST_F(ApplicationTest, OpenedLinksAreRecordedAndHandedToTheOpener) {
    std::vector<std::string> calls;
    openerCalls = &calls;
    Application::urlOpener = [](const std::string& url) { openerCalls->push_back(url); };
    Application::OpenURL("https://example.org/a");
    Application::OpenURL("https://example.org/b");
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_EQ(calls, Application::openedUrls());
    openerCalls = nullptr;
}

TEST_F(ApplicationTest, EngineResetRestoresTheApplicationFacts) {
    // The starting values are read rather than written out here, so the test holds whatever the
    // defaults are.
    const std::string identifier = Application::identifier;
    const std::string version = Application::version;
    Application::identifier = "org.example.other";
    Application::version = "9.9";
    Application::targetFrameRate = 30;
    Application::sleepTimeout = engine::SleepTimeout::NeverSleep;
    Application::OpenURL("https://example.org");
    Application::Quit();
    // Level 0 differs from the 3 expected after the reset, so the last check can't pass by chance.
    engine::QualitySettings::SetQualityLevel(0);
    engine::Engine::Reset();
    EXPECT_EQ(Application::identifier, identifier);
    EXPECT_EQ(Application::version, version);
    EXPECT_EQ(Application::targetFrameRate, -1);
    EXPECT_EQ(Application::sleepTimeout, engine::SleepTimeout::SystemSetting);
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
}

TEST(QualitySettingsTest, LevelsAreClamped) {
    struct Case {
        int set, expected;
    };
    // Levels run from 0 to 5: -3 becomes 0, and 6 and 100 become 5.
    for (const auto& tc : std::vector<Case>{{-3, 0}, {0, 0}, {4, 4}, {5, 5}, {6, 5}, {100, 5}}) {
        engine::QualitySettings::SetQualityLevel(tc.set);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), tc.expected) << tc.set;
    }
    engine::QualitySettings::Reset();
}

}  // namespace
