/*
 * Checks the static Utility functions: pausing with audio fades, scene changes, unit conversions,
 * experience amounts, number texts and saturating addition. Most tests run a table of rows through
 * one function, with SCOPED_TRACE naming the row that failed. The functions act on static state
 * (time scale, GameSettings, RideSettings, the log), so the fixture resets it on both sides of
 * each test. The pause tests also step frames, because the fades they look at take time; the scene
 * tests expect their result as soon as the call returns.
 */
#include "game/state/Utility.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/resources/SceneNames.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"
#include "tests/support/DecimalCommaLocale.h"

namespace game {
namespace {

// One frame at 60 per second, so the 30-frame runs below cover half a second.
constexpr float kFrame = 1.0f / 60.0f;

class UtilityTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    // Runs before a test as well as after it, so a test neither inherits static state nor leaves
    // its own behind. The echo flag is written after Log::Reset, which keeps the warnings that
    // tests provoke on purpose off stderr whatever the reset does to the flag.
    static void ResetAll() {
        engine::Engine::Reset();
        engine::Log::Reset();
        engine::Log::echoToStderr = false;
        Utility::ResetToClassDefaults();
        StartManager::ResetToClassDefaults();
        GameSettings::ResetToClassDefaults();
        RideSettings::ResetToClassDefaults();
    }

    // Counts warnings from now on.
    int* CountWarnings() {
        // The handler holds this fixture, so it must not be called once the fixture is gone;
        // TearDown resets the log while the fixture still exists.
        engine::Log::Subscribe([this](const std::string&, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) ++warnings_;
        });
        // A pointer rather than a number, so that a test sees the count move and can compare it
        // before and after a call.
        return &warnings_;
    }

    // A loading scene that counts how often it was opened.
    int* RegisterLoadingScene() {
        engine::SceneManager::RegisterScene(SceneNames::kLoadingScene, 1, [this](engine::Scene&) { ++loads_; });
        return &loads_;
    }

    // A controller with a music source and one effect source, unmuted at full volume, both playing.
    struct Sounds {
        SoundController* controller;
        engine::AudioSource* music;
        engine::AudioSource* rain;
    };
    static Sounds MakeSounds() {
        engine::Object* obj = engine::Object::Create("Sound");
        // Keeps the object through scene loads: the reload test reads both sources after the
        // loading scene has opened, and they must still exist then.
        engine::Object::DontDestroyOnLoad(obj);
        Sounds s{};
        s.controller = obj->AddComponent<SoundController>();
        s.music = obj->AddComponent<engine::AudioSource>();
        s.rain = obj->AddComponent<engine::AudioSource>();
        for (auto* src : {s.music, s.rain}) {
            src->clip = engine::AudioClip::Make("clip", 30.0f);
            src->loop = true;
            src->Play();
        }
        // Both sources are registered at 1.0 and both groups then set to 0.7, which is why the
        // pause test expects a source volume of exactly 0.7 whenever nothing is silenced.
        s.controller->RegisterMusicSource(s.music, 1.0f);
        s.controller->RegisterEffectSource(s.rain, 1.0f);
        s.controller->SetMusicMuted(false);
        s.controller->SetEffectsMuted(false);
        s.controller->SetMusicVolume(0.7f);
        s.controller->SetEffectsVolume(0.7f);
        return s;
    }

private:
    // GoogleTest builds a new fixture object for each test, so both counters start at zero without
    // being part of ResetAll.
    int warnings_ = 0;
    int loads_ = 0;
};

TEST_F(UtilityTest, IsPausedBelowATenthOfTimeScale) {
    struct Row {
        float scale;
        bool paused;
    };
    // The limit itself counts as running: 0.099 is paused, 0.1 is not. The row with 1e-7 is the
    // scale PauseGame sets, which is small but not zero, so a comparison with zero would miss a
    // real pause.
    for (const Row row : {Row{0.0f, true}, Row{1e-7f, true}, Row{0.099f, true}, Row{0.1f, false}, Row{1.0f, false}}) {
        SCOPED_TRACE(row.scale);
        engine::Time::timeScale = row.scale;
        EXPECT_EQ(Utility::IsPaused(), row.paused);
    }
}

TEST_F(UtilityTest, PauseAndResumeSetTimeAndFadeWhatThePauseSilenced) {
    Sounds s = MakeSounds();
    // Gives StartManager the real length of a frame by hand, matching the step passed to the
    // driver.
    StartManager::frameRealDelta = kFrame;
    engine::HeadlessDriver::Step(kFrame);

    // An effects-only pause leaves the music and the pause kind alone.
    Utility::PauseGame(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1e-7f);
    EXPECT_TRUE(Utility::IsPaused());
    EXPECT_FALSE(Utility::pauseStopsMusic);
    // Half a second of real time is only about 5e-8 s at the paused time scale, so reaching near
    // silence here shows that the fade does not run on scaled time.
    engine::HeadlessDriver::RunFrames(30, kFrame);
    // A small tolerance instead of zero: the fade has to end close to silence, not at an exact
    // value.
    EXPECT_LE(s.rain->volume(), 0.02f);
    EXPECT_FLOAT_EQ(s.music->volume(), 0.7f);
    EXPECT_TRUE(s.rain->isPlaying()) << "a fade never stops a source";
    EXPECT_FALSE(s.rain->mute);
    // Resuming has to bring back the rain alone here, with the music still at 0.7 because this
    // pause never touched it.
    Utility::ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Utility::pauseStopsMusic);
    engine::HeadlessDriver::RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(s.rain->volume(), 0.7f);
    EXPECT_FLOAT_EQ(s.music->volume(), 0.7f);

    // The ride's pause silences the music too, and the resume brings both back.
    Utility::PauseGame(true);
    EXPECT_TRUE(Utility::pauseStopsMusic);
    engine::HeadlessDriver::RunFrames(30, kFrame);
    EXPECT_LE(s.music->volume(), 0.02f);
    EXPECT_LE(s.rain->volume(), 0.02f);
    Utility::ResumeGame();
    EXPECT_FALSE(Utility::pauseStopsMusic);
    engine::HeadlessDriver::RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(s.music->volume(), 0.7f);
    EXPECT_FLOAT_EQ(s.rain->volume(), 0.7f);
}

TEST_F(UtilityTest, LoadSceneViaLoadingScreenRemembersTheTargetAndOpensTheLoadingScene) {
    int* loads = RegisterLoadingScene();
    Utility::LoadSceneViaLoadingScreen("Target");
    EXPECT_EQ(GameSettings::nextSceneName, "Target");
    // No frame is stepped between the call and this check, so the scene has to open within the
    // call itself.
    EXPECT_EQ(*loads, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SceneNames::kLoadingScene);
}

// Registers only the target. The case depends on SetUp having cleared a loading scene that an
// earlier test in the same process registered.
TEST_F(UtilityTest, WithoutALoadingSceneTheTargetLoadsAtOnce) {
    int targetLoads = 0;
    engine::SceneManager::RegisterScene("Target", 5, [&targetLoads](engine::Scene&) { ++targetLoads; });
    Utility::LoadSceneViaLoadingScreen("Target");
    EXPECT_EQ(GameSettings::nextSceneName, "Target");
    EXPECT_EQ(targetLoads, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Target");
}

TEST_F(UtilityTest, RideSceneNameFollowsLocationAndNightOnly) {
    using namespace SceneNames;
    // Noon and Evening share the day word and only Night has its own, so Highway at Evening
    // expects the same name as Highway at Noon.
    const std::string day = std::string(kRidePrefix) + kDayWord;
    const std::string night = std::string(kRidePrefix) + kNightWord;
    struct Row {
        Location location;
        TimeOfDay time;
        std::string scene;
    };
    const std::vector<Row> rows = {
        {Location::Highway, TimeOfDay::Noon, day + kHighwayWord},
        {Location::Highway, TimeOfDay::Evening, day + kHighwayWord},
        {Location::Highway, TimeOfDay::Night, night + kHighwayWord},
        {Location::Desert, TimeOfDay::Noon, day + kDesertWord},
        {Location::Desert, TimeOfDay::Evening, day + kDesertWord},
        {Location::Desert, TimeOfDay::Night, night + kDesertWord},
        {Location::City, TimeOfDay::Noon, day + kCityWord},
        {Location::City, TimeOfDay::Evening, day + kCityWord},
        {Location::City, TimeOfDay::Night, night + kCityWord},
        {Location::Snow, TimeOfDay::Noon, day + kSnowWord},
        {Location::Snow, TimeOfDay::Evening, day + kSnowWord},
        {Location::Snow, TimeOfDay::Night, night + kSnowWord},
        // A value that names no location rides the highway.
        {static_cast<Location>(9), TimeOfDay::Night, night + kHighwayWord},
    };
    // The ride scenes are not registered: the reload stops at the loading scene, and the name is
    // read from GameSettings::nextSceneName.
    int* loads = RegisterLoadingScene();
    std::set<std::string> distinct;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        RideSettings::location = row.location;
        RideSettings::timeOfDay = row.time;
        // The counter runs on over the rows, so each row compares with its own starting value to
        // prove exactly one load per reload.
        const int before = *loads;
        Utility::ReloadRideScene();
        EXPECT_EQ(GameSettings::nextSceneName, row.scene);
        EXPECT_EQ(*loads, before + 1);
        distinct.insert(GameSettings::nextSceneName);
    }
    // Four locations times day or night make 8 names from 13 rows; the unknown location adds none,
    // as it repeats the highway's night name. A smaller count would mean that two locations share
    // a scene.
    EXPECT_EQ(distinct.size(), 8u);
}

TEST_F(UtilityTest, ReloadRideSceneSilencesBothGroupsFirst) {
    RegisterLoadingScene();
    Sounds s = MakeSounds();
    Utility::ReloadRideScene();
    // Checked without stepping a frame: a reload stops the sources outright, unlike a pause, which
    // fades them and leaves them playing.
    EXPECT_FALSE(s.music->isPlaying());
    EXPECT_FALSE(s.rain->isPlaying());
}

TEST_F(UtilityTest, UnitConversions) {
    // Kilometres times about 0.621371 give miles, so 100 becomes 62.1371 and 42.195 becomes
    // 26.2188.
    EXPECT_NEAR(Utility::SpeedToMph(100.0f), 62.1371f, 1e-3f);
    EXPECT_NEAR(Utility::DistanceToMiles(42.195f), 26.2188f, 1e-3f);
}

TEST_F(UtilityTest, ExperienceFormulas) {
    struct Row {
        int input;
        int mission;
        int level;
    };
    // With n as input, the rows fit 100n² + 1250n + 5650 for a mission and 480n² + 1250n + 3600
    // for a level: n = 2 gives 400 + 2500 + 5650 = 8550 and 1920 + 2500 + 3600 = 8020. For the
    // largest int, 100n² is about 4.6e20, beyond even 64 bits, so widening alone would not be
    // enough.
    const Row rows[] = {
        {0, 5650, 3600},
        {1, 7000, 5330},
        {2, 8550, 8020},
        {99, 1109500, 4831830},
        // Far past any real level the result saturates instead of overflowing.
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Utility::GetCareerMissionXp(row.input), row.mission);
        EXPECT_EQ(Utility::GetXpForPlayerLevel(row.input), row.level);
    }
}

struct NumberRow {
    int value;
    const char* text;
};
// Used in both directions and again under another locale. The row -123456 catches grouping that
// counts the sign as a digit and yields "-,123,456"; the smallest int has a magnitude that does
// not fit an int, so it cannot simply be negated.
const NumberRow kNumbers[] = {
    {0, "0"},
    {7, "7"},
    {999, "999"},
    {1000, "1,000"},
    {10000, "10,000"},
    {100000, "100,000"},
    {1234567, "1,234,567"},
    {-1, "-1"},
    {-999, "-999"},
    {-1000, "-1,000"},
    {-123456, "-123,456"},
    {std::numeric_limits<int>::max(), "2,147,483,647"},
    {std::numeric_limits<int>::min(), "-2,147,483,648"},
};

TEST_F(UtilityTest, GroupedNumbersFormatAndReadBack) {
    int* warnings = CountWarnings();
    for (const NumberRow& row : kNumbers) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utility::FormatGroupedNumber(row.value), row.text);
        EXPECT_EQ(Utility::ParseGroupedNumber(row.text), row.value);
    }
    // The label "0" must read as a proper zero: the warning is what tells it from an unreadable
    // label, which gives 0 too.
    EXPECT_EQ(*warnings, 0);
}

TEST_F(UtilityTest, UnreadableNumberLabelsGiveZeroWithAWarning) {
    int* warnings = CountWarnings();
    struct Row {
        const char* text;
        int value;
        bool warns;
    };
    // Outer spaces and one leading sign are accepted, and commas are dropped wherever they stand,
    // so "1,2,3" reads as 123. An inner space, a decimal point or a lone sign is not. The last
    // three rows are one past each int limit and a number too long even for 64 bits.
    const Row rows[] = {
        {" 12,345 ", 12345, false},
        {"+5", 5, false},
        {"1,2,3", 123, false},
        {"", 0, true},
        {",", 0, true},
        {"abc", 0, true},
        {"12a", 0, true},
        {"1.5", 0, true},
        {"1 000", 0, true},
        {"-", 0, true},
        {"--5", 0, true},
        {"+-5", 0, true},
        {"0x10", 0, true},
        {"2,147,483,648", 0, true},
        {"-2,147,483,649", 0, true},
        {"99,999,999,999,999,999,999", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const int before = *warnings;
        EXPECT_EQ(Utility::ParseGroupedNumber(row.text), row.value);
        EXPECT_EQ(*warnings - before, row.warns ? 1 : 0);
    }
}

TEST_F(UtilityTest, NumberTextsIgnoreTheGlobalLocale) {
    const testsupport::DecimalCommaLocale locale;
    // Without such a locale the checks would pass for the wrong reason, so the test reports a
    // skip.
    if (!locale.Installed()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    for (const NumberRow& row : kNumbers) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utility::FormatGroupedNumber(row.value), row.text);
        EXPECT_EQ(Utility::ParseGroupedNumber(row.text), row.value);
    }
    // Formatting that followed the locale would give "2,5" here. The last of these texts also
    // shows that seconds get no thousands separator.
    EXPECT_EQ(Utility::FormatFloat(2.5f), "2.5");
    EXPECT_EQ(Utility::FormatSecondsNumber(3.10686f), "3.1");
    EXPECT_EQ(Utility::FormatSecondsNumber(1234.56f), "1234.6");
}

TEST_F(UtilityTest, SecondsNumbersHaveOneDecimal) {
    struct Row {
        float value;
        const char* text;
    };
    // Rounding may carry: 0.96 becomes "1.0" and 59.99 becomes "60.0". -2.25 is exact in binary,
    // hence a true tie, and goes to the even digit, "-2.2".
    const Row rows[] = {
        {0.0f, "0.0"}, {3.10686f, "3.1"}, {15.534275f, "15.5"}, {0.96f, "1.0"}, {59.99f, "60.0"}, {-2.25f, "-2.2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utility::FormatSecondsNumber(row.value), row.text);
    }
}

TEST_F(UtilityTest, SaturatingAddHoldsAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        int value;
        int amount;
        int sum;
    };
    // kMax - 5 plus 5 lands on the limit exactly, while plus 6 is the first sum to be cut.
    // Operands of opposite sign cannot overflow, so kMin + kMax must give the true -1.
    const Row rows[] = {
        {1000, 250, 1250},      {1000, kMax, kMax},     {kMax, 1, kMax},     {kMax - 5, 5, kMax},
        {kMax - 5, 6, kMax},    {kMax, kMax, kMax},     {500, -700, -200},   {kMin, -1, kMin},
        {kMin + 1, -2, kMin},   {kMin, kMax, -1},       {kMax, kMin, -1},    {0, kMin, kMin},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " + " + std::to_string(row.amount));
        EXPECT_EQ(Utility::SaturatingAdd(row.value, row.amount), row.sum);
    }
}

}  // namespace
}  // namespace game
