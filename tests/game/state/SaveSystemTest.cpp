// The save system through the whole game: fresh installations, saves that survive a restart,
// and stores that were tampered with or written by another version.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/app/DateTime.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StartupTexts.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/PrefsCipher.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveSystem.h"
#include "tests/support/SaveAllGroups.h"
#include "game/state/SecurePrefs.h"
#include "game/state/SoundController.h"
#include "game/state/StartManager.h"
#include "tests/support/GameFixture.h"

namespace {

using namespace game;
using testsupport::GameFixture;

// Adds nothing to GameFixture except its own suite name. In these tests a restart is Quit followed
// by Launch, and what crosses it has to come from the store file.
class SaveSystemTest : public GameFixture {};

TEST_F(SaveSystemTest, FreshInstallationStartsWithTheLoaderDefaults) {
    // Has to precede Launch, because the launch picks a quality level from the memory size when
    // none is saved.
    engine::Application::SetSystemMemorySize(8192);
    Launch();

    // Where the loader default differs from the class default, the loader's wins.
    EXPECT_EQ(RideSettings::mode, Mode::Career);
    EXPECT_EQ(ControlSettings::controlScheme, ControlScheme::Buttons);
    EXPECT_EQ(ControlSettings::throttleMode, ThrottleMode::Auto);
    EXPECT_FALSE(GameSettings::weatherEffects);
    EXPECT_EQ(PlayerProgress::cash, 1000);
    EXPECT_EQ(PlayerProgress::gold, 10);
    EXPECT_EQ(PlayerProgress::playerLevel, 1);
    EXPECT_TRUE(PlayerProgress::spareFlag5);
    EXPECT_TRUE(PlayerProgress::spareRideFlag);
    // Three hours in seconds: 3 * 3600.
    EXPECT_FLOAT_EQ(PlayerProgress::countdownSeconds, 10800.0f);
    EXPECT_EQ(RideSettings::trafficDensity, 30);
    EXPECT_TRUE(ControlSettings::controlHintsAllowed);
    EXPECT_FLOAT_EQ(ControlSettings::steeringSensitivity, 0.5f);

    const SoundController* sound = SoundController::GetInstance();
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(sound->effectsVolume, 0.7f);
    EXPECT_FALSE(sound->musicMuted);
    EXPECT_FALSE(sound->effectsMuted);

    // Stops the test on a wrong size, because the lines below index the list.
    ASSERT_EQ(GameSettings::gloveUnlocked.size(), 10u);
    EXPECT_TRUE(GameSettings::gloveUnlocked[0]);
    for (size_t i = 1; i < GameSettings::gloveUnlocked.size(); ++i) EXPECT_FALSE(GameSettings::gloveUnlocked[i]);
    EXPECT_EQ(RideSettings::selectedBikeIndex, 0);
    // Index and id are different numbers: the bike at index 0 has id 1. Saved bike entries are
    // keyed by id, while the selection in RideSettings is an index.
    EXPECT_EQ(BikeManager::GetInstance()->GetBikeId(0), 1);

    const Levels* levels = Levels::GetInstance();
    ASSERT_EQ(levels->missionList.size(), 100u);
    // A fresh career has its first level ready and the next one locked, so there is something to
    // play.
    EXPECT_EQ(levels->missionList[0].missionState, MissionState::ReadyNormal);
    EXPECT_EQ(levels->missionList[1].missionState, MissionState::LockedHard);

    // The start-up object: frame rate, screen sleep, fresh-launch mark.
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_EQ(engine::Application::sleepTimeout, engine::SleepTimeout::NeverSleep);
    // The fallback 0 differs from the expected 1, so a missing mark fails the check. This entry is
    // read from PlayerPrefs directly, without the enciphered copies that SecurePrefs keeps.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0), 1);
}

TEST_F(SaveSystemTest, FreshQualityFollowsTheDevicesMemory) {
    struct Case {
        int memoryMb;
        QualityLevel quality;
        int engineLevel;
    };
    // The rows sit on both sides of the two borders: up to 4200 MB gives Low, 4201 to 6199 gives
    // Medium, and 6200 or more gives High. The engine's own level is one of 1, 2 and 3 and has to
    // follow the choice.
    const Case cases[] = {
        {1024, QualityLevel::Low, 1},    {4096, QualityLevel::Low, 1},     {4200, QualityLevel::Low, 1},
        {4201, QualityLevel::Medium, 2}, {6199, QualityLevel::Medium, 2}, {6200, QualityLevel::High, 3},
        {16384, QualityLevel::High, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        engine::Application::SetSystemMemorySize(c.memoryMb);
        Launch();
        EXPECT_EQ(GameSettings::qualityLevel, c.quality);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.engineLevel);
        // Ends the run without a SaveToDisk, so the next row's launch has to choose from the
        // memory size again.
        Quit();
    }
}

// Changes every saved group to values that are not their defaults.
void ChangeEverySavedValue() {
    // Needs a launched game: the sound controller, bikes, levels and the ten-entry glove list are
    // used here without checks.
    SoundController* sound = SoundController::GetInstance();
    sound->SetMusicVolume(0.25f);
    sound->SetEffectsVolume(0.125f);
    sound->SetMusicMuted(true);
    // Stays unmuted while the music is muted, so loading one flag into the other would show after
    // the restart.
    sound->SetEffectsMuted(false);
    GameSettings::driveOnLeft = true;
    GameSettings::bloodEffects = true;
    GameSettings::qualityLevel = QualityLevel::High;
    GameSettings::weatherEffects = true;
    GameSettings::speedUnit = SpeedUnit::Mph;
    RideSettings::trafficDensity = 75;

    ControlSettings::controlScheme = ControlScheme::Gamepad;
    ControlSettings::throttleMode = ThrottleMode::Manual;
    ControlSettings::steeringInversion = SteeringInversion::Invert;
    ControlSettings::gearMode = GearMode::Manual;
    ControlSettings::controlHintsAllowed = false;
    ControlSettings::controlHintsSuppressed = true;
    ControlSettings::steeringSensitivity = 0.1f;  // not exact in binary: must still round-trip
    // Negative and with no exact binary form, so both the sign and the last bits have to survive
    // the stored text.
    ControlSettings::tiltCalibration = -0.3333333f;

    PlayerProgress::cash = 123456;
    PlayerProgress::gold = 789;
    PlayerProgress::playerXp = 4242;
    PlayerProgress::playerLevel = 17;
    PlayerProgress::bestTimeTrialTwoWay = 98765;
    PlayerProgress::ridesCompleted = 3;
    PlayerProgress::totalKm = 1234.5678f;
    PlayerProgress::bestMaxSpeed = 311.7f;
    // A negative count, to see that the sign is kept for integers too.
    PlayerProgress::spareCounter3 = -5;
    PlayerProgress::doubleEarnings = true;
    // A fresh installation has this flag set, so false has to be stored as a value of its own. If
    // it were treated like a missing entry, the flag would come back as true. The same holds for
    // spareRideFlag and controlHintsAllowed.
    PlayerProgress::spareFlag5 = false;
    PlayerProgress::spareFlag12 = true;
    PlayerProgress::countdownSeconds = 42.5f;
    PlayerProgress::promptASeen = true;
    PlayerProgress::careerSpeedHintSeen = true;
    PlayerProgress::rideStartCount = 9;
    PlayerProgress::spareRideFlag = false;

    RideSettings::mode = Mode::TimeTrial;
    RideSettings::trafficDirection = TrafficDirection::TwoWay;
    RideSettings::location = Location::Snow;
    RideSettings::timeOfDay = TimeOfDay::Night;

    GameSettings::selectedGlove = 3;
    GameSettings::gloveUnlocked[3] = true;
    // The last of the ten entries, which a loop ending one too early would miss.
    GameSettings::gloveUnlocked[9] = true;

    BikeManager* bikes = BikeManager::GetInstance();
    BikeValues* second = bikes->GetBikeAt(1);
    // Ownership matters for the selection below: saving the selected bike while it is not owned
    // keeps the last owned one instead.
    second->isOwned = true;
    // The three counts differ from one another, so a mix-up of their keys would show. They also
    // have to stay within this bike's limits, because a count past the limit is not accepted on
    // load.
    second->powerUpgradeCur = 2;
    second->handlingUpgradeCur = 1;
    second->brakingUpgradeCur = 3;
    second->selectedColorIndex = 4;
    RideSettings::selectedBikeIndex = 1;

    Levels* levels = Levels::GetInstance();
    // Three different states for three neighbouring levels, so an entry read under the wrong level
    // number cannot pass. The fourth level is left alone and must still be locked afterwards.
    levels->missionList[0].missionState = MissionState::CompletedWithStar;
    levels->missionList[0].highestScore = 5150;
    levels->missionList[1].missionState = MissionState::Completed;
    levels->missionList[1].highestScore = 77;
    levels->missionList[2].missionState = MissionState::ReadyEasy;
}

// The path has separate steps: the groups are written into the open store, SaveToDisk writes the
// store to its file, and the second Launch reads that file. Leaving out the middle step would lose
// the values, as the unflushed-changes test shows.
TEST_F(SaveSystemTest, EveryGroupSurvivesARestartThroughTheStoreFile) {
    Launch();
    ChangeEverySavedValue();
    testsupport::SaveAllGroups();
    // Without a written file the checks below would only compare defaults, so a failure ends the
    // test here.
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();

    Launch();
    // Fetched again after the second launch instead of being kept from the first run.
    const SoundController* sound = SoundController::GetInstance();
    EXPECT_FLOAT_EQ(sound->musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(sound->effectsVolume, 0.125f);
    EXPECT_TRUE(sound->musicMuted);
    EXPECT_FALSE(sound->effectsMuted);
    // The loaded settings reach the scene's sources, not only the controller's fields.
    EXPECT_TRUE(sound->menuMusicSource->mute);
    EXPECT_FALSE(sound->buttonClickSource->mute);
    // A source's volume is the effects volume times that sound's own volume, so the loaded 0.125
    // must appear here as a factor.
    EXPECT_FLOAT_EQ(sound->buttonClickSource->volume(), 0.125f * sound->buttonClickVolume);
    EXPECT_TRUE(GameSettings::driveOnLeft);
    EXPECT_TRUE(GameSettings::bloodEffects);
    EXPECT_EQ(GameSettings::qualityLevel, QualityLevel::High);
    EXPECT_TRUE(GameSettings::weatherEffects);
    EXPECT_EQ(GameSettings::speedUnit, SpeedUnit::Mph);
    EXPECT_EQ(RideSettings::trafficDensity, 75);

    EXPECT_EQ(ControlSettings::controlScheme, ControlScheme::Gamepad);
    EXPECT_EQ(ControlSettings::throttleMode, ThrottleMode::Manual);
    EXPECT_EQ(ControlSettings::steeringInversion, SteeringInversion::Invert);
    EXPECT_EQ(ControlSettings::gearMode, GearMode::Manual);
    EXPECT_FALSE(ControlSettings::controlHintsAllowed);
    EXPECT_TRUE(ControlSettings::controlHintsSuppressed);
    // Exact comparison on purpose. EXPECT_FLOAT_EQ accepts values up to four representable steps
    // apart and would hide a stored text with too few digits.
    EXPECT_EQ(ControlSettings::steeringSensitivity, 0.1f);
    EXPECT_EQ(ControlSettings::tiltCalibration, -0.3333333f);

    EXPECT_EQ(PlayerProgress::cash, 123456);
    EXPECT_EQ(PlayerProgress::gold, 789);
    EXPECT_EQ(PlayerProgress::playerXp, 4242);
    EXPECT_EQ(PlayerProgress::playerLevel, 17);
    EXPECT_EQ(PlayerProgress::bestTimeTrialTwoWay, 98765);
    EXPECT_EQ(PlayerProgress::ridesCompleted, 3);
    EXPECT_EQ(PlayerProgress::totalKm, 1234.5678f);
    EXPECT_EQ(PlayerProgress::bestMaxSpeed, 311.7f);
    EXPECT_EQ(PlayerProgress::spareCounter3, -5);
    EXPECT_TRUE(PlayerProgress::doubleEarnings);
    EXPECT_FALSE(PlayerProgress::spareFlag5);
    EXPECT_TRUE(PlayerProgress::spareFlag12);
    EXPECT_EQ(PlayerProgress::countdownSeconds, 42.5f);
    EXPECT_TRUE(PlayerProgress::promptASeen);
    EXPECT_TRUE(PlayerProgress::careerSpeedHintSeen);
    EXPECT_EQ(PlayerProgress::rideStartCount, 9);
    EXPECT_FALSE(PlayerProgress::spareRideFlag);

    EXPECT_EQ(RideSettings::mode, Mode::TimeTrial);
    EXPECT_EQ(RideSettings::trafficDirection, TrafficDirection::TwoWay);
    EXPECT_EQ(RideSettings::location, Location::Snow);
    EXPECT_EQ(RideSettings::timeOfDay, TimeOfDay::Night);

    EXPECT_EQ(GameSettings::selectedGlove, 3);
    // Loading must fill the list in place of the fresh one and not append to it, so the size is
    // still ten.
    ASSERT_EQ(GameSettings::gloveUnlocked.size(), 10u);
    EXPECT_TRUE(GameSettings::gloveUnlocked[0]);
    EXPECT_TRUE(GameSettings::gloveUnlocked[3]);
    EXPECT_TRUE(GameSettings::gloveUnlocked[9]);
    // An entry that nobody unlocked, to show that the saved flags did not spread to their
    // neighbours.
    EXPECT_FALSE(GameSettings::gloveUnlocked[4]);

    EXPECT_EQ(RideSettings::selectedBikeIndex, 1);
    const BikeValues* second = BikeManager::GetInstance()->GetBikeAt(1);
    EXPECT_TRUE(second->isOwned);
    EXPECT_EQ(second->powerUpgradeCur, 2);
    EXPECT_EQ(second->handlingUpgradeCur, 1);
    EXPECT_EQ(second->brakingUpgradeCur, 3);
    EXPECT_EQ(second->selectedColorIndex, 4);

    const Levels* levels = Levels::GetInstance();
    EXPECT_EQ(levels->missionList[0].missionState, MissionState::CompletedWithStar);
    EXPECT_EQ(levels->missionList[0].highestScore, 5150);
    EXPECT_EQ(levels->missionList[1].missionState, MissionState::Completed);
    EXPECT_EQ(levels->missionList[1].highestScore, 77);
    EXPECT_EQ(levels->missionList[2].missionState, MissionState::ReadyEasy);
    EXPECT_EQ(levels->missionList[3].missionState, MissionState::LockedHard);
}

// A save function changes the open store, not the file. Quit does not write the file either, so
// the next launch finds no cash entry and uses the fresh amount of 1000 instead of 5.
TEST_F(SaveSystemTest, ChangesThatWereNeverFlushedAreLostAtRestart) {
    Launch();
    PlayerProgress::cash = 5;
    SaveSystem::SaveProgressCounters();  // saved, but no SaveToDisk
    Quit();
    Launch();
    EXPECT_EQ(PlayerProgress::cash, 1000);
}

TEST_F(SaveSystemTest, FirstRunDateIsWrittenAtEachLaunchUntilARideIsCompleted) {
    Launch();
    EXPECT_TRUE(SecurePrefs::HasValidEntry(SaveKeys::kFirstRunDate));
    const std::string stored = SecurePrefs::GetString(SaveKeys::kFirstRunDate, "");
    // The date is stored as the decimal text of its binary form, so it is compared as text.
    EXPECT_EQ(stored, std::to_string(PlayerProgress::firstRunDate().ToBinary()));

    // One completed ride is what stops later launches from writing the date.
    PlayerProgress::ridesCompleted = 1;
    SaveSystem::SaveProgressCounters();
    // Deleting the primary copy alone makes the entry invalid, since a valid one needs both
    // copies. It follows the counter save, so nothing written there can bring the entry back.
    engine::PlayerPrefs::DeleteKey(PrefsCipher::EncipherPrimary(SaveKeys::kFirstRunDate).value());
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();

    Launch();
    // Had this launch written the date again, both copies would match and the entry would be
    // valid.
    EXPECT_FALSE(SecurePrefs::HasValidEntry(SaveKeys::kFirstRunDate));
}

TEST_F(SaveSystemTest, ARideStartSavesTheLaunchTimeForAReturningPlayerToo) {
    // A returning player: the counter loader does not store the first-run date.
    Launch();
    // Saved and flushed first, so that the launch below already sees a player with completed
    // rides.
    PlayerProgress::ridesCompleted = 3;
    SaveSystem::SaveProgressCounters();
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();

    constexpr double kLaunch = 1'700'000'000.0;
    double now = kLaunch;
    // Installed before Launch, because the launch has to read this clock. The function refers to
    // the local variable, so assigning to now moves the game's time.
    engine::Clock::Set([&now] { return now; }, 0);
    Launch();
    // Confirms the precondition: with zero rides the test would follow the new player's path
    // instead.
    ASSERT_EQ(PlayerProgress::ridesCompleted, 3);
    now = kLaunch + 600.0;  // the first ride starts ten minutes after launch
    SaveSystem::SaveRideCounter();
    // Built from the launch instant and not from now, which is ten minutes later. A date first
    // taken when the ride is saved would give a different text.
    const std::string expected =
        std::to_string(engine::DateTime::FromUnixSeconds(kLaunch, engine::DateTimeKind::Local).ToBinary());
    EXPECT_EQ(SecurePrefs::GetString(SaveKeys::kRunStartDate, ""), expected);
}

TEST_F(SaveSystemTest, SelectionOfAnUnownedBikeKeepsTheLastOwnedOne) {
    Launch();
    RideSettings::selectedBikeIndex = 2;  // browsed to, never bought
    // The test means something only if this bike is not owned in a fresh game.
    ASSERT_FALSE(BikeManager::GetInstance()->GetBikeAt(2)->isOwned);
    SaveSystem::SaveSelectedBike();
    ASSERT_TRUE(SaveSystem::SaveToDisk());
    Quit();
    Launch();
    // Index 0 is the bike selected at the fresh start, and browsing to index 2 did not replace it.
    EXPECT_EQ(RideSettings::selectedBikeIndex, 0);
}

TEST_F(SaveSystemTest, LevelsKeepTheirBuiltInStatesUntilTheyWereSavedOnce) {
    // A level state saved by hand without the marker that SaveLevels writes is not read.
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    // Completed differs from the built-in ReadyNormal, so reading this entry in spite of the
    // missing marker would be noticed.
    SecurePrefs::SetInt(SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, 0), static_cast<int>(MissionState::Completed));
    ASSERT_TRUE(SecurePrefs::Save());
    // Closed before Launch, so that the game opens the store itself and reads what was saved to
    // the file.
    engine::PlayerPrefs::Close();
    Launch();
    EXPECT_EQ(Levels::GetInstance()->missionList[0].missionState, MissionState::ReadyNormal);
}

// --- stores changed outside the game, or by another version of it ------------------------

struct StoreCase {
    // Shown in the trace of a failing check, because the cases share one loop.
    const char* name;
    std::function<void()> prepare;  // writes to the open store before the launch
    std::function<void()> check;    // what the launch must have read
};

// The name under which the first of an entry's two copies is stored. Names are enciphered like
// values, so a test that touches one copy directly has to build its name this way.
std::string Primary(std::string_view key) { return PrefsCipher::EncipherPrimary(key).value(); }
// The name of the second copy, which uses the other pass string and therefore differs from the
// first.
std::string Mirror(std::string_view key) { return PrefsCipher::EncipherMirror(key).value(); }

// Writes a valid pair of copies for a case to damage. The cases use 50, which is unlike the
// default of 1000, so a damaged entry that was still accepted would show.
void StoreCash(int value) { SecurePrefs::SetInt(SaveKeys::kCash, value); }

void ExpectDefaultCash() { EXPECT_EQ(PlayerProgress::cash, 1000); }

TEST_F(SaveSystemTest, DamagedOrForeignEntriesReadAsTheirDefaultsAndTheGameGoesOn) {
    // The cases fall into three groups. First come pairs whose copies are missing, disagree or
    // cannot be read. Then come valid pairs of the wrong type: 2.5 is not cut to 2, and the
    // integer 1 is not taken as true. Last come well-typed values out of range, such as mode 9 or
    // glove 10 in a list that ends at 9. The upgrade case writes under bike id 1 and checks index
    // 0, which is the same bike.
    const std::vector<StoreCase> cases = {
        {"primary copy deleted", [] { StoreCash(50); engine::PlayerPrefs::DeleteKey(Primary(SaveKeys::kCash)); },
         ExpectDefaultCash},
        {"mirror copy deleted", [] { StoreCash(50); engine::PlayerPrefs::DeleteKey(Mirror(SaveKeys::kCash)); },
         ExpectDefaultCash},
        {"one copy altered",
         [] {
             StoreCash(50);
             // This copy is well formed and deciphers to a number. Only the disagreement with the
             // 50 in the other copy gives it away, and neither of the two is then believed.
             engine::PlayerPrefs::SetString(Mirror(SaveKeys::kCash), PrefsCipher::EncipherMirror("999999").value());
         },
         ExpectDefaultCash},
        {"copies swapped",
         [] {
             StoreCash(50);
             // Both texts are read before either is written, otherwise the second write would put
             // back the text it had just replaced.
             const std::string a = engine::PlayerPrefs::GetString(Primary(SaveKeys::kCash));
             const std::string b = engine::PlayerPrefs::GetString(Mirror(SaveKeys::kCash));
             engine::PlayerPrefs::SetString(Primary(SaveKeys::kCash), b);
             engine::PlayerPrefs::SetString(Mirror(SaveKeys::kCash), a);
         },
         ExpectDefaultCash},
        {"text garbled",
         [] {
             // Both copies get the same bytes, so equal raw texts are not enough: they also have
             // to decipher.
             engine::PlayerPrefs::SetString(Primary(SaveKeys::kCash), "\x01\xff garbage \xc3(");
             engine::PlayerPrefs::SetString(Mirror(SaveKeys::kCash), "\x01\xff garbage \xc3(");
         },
         ExpectDefaultCash},
        {"copies stored as plain numbers",
         [] {
             // The names are right, but the entries hold integers where the enciphered texts
             // belong.
             engine::PlayerPrefs::SetInt(Primary(SaveKeys::kCash), 50);
             engine::PlayerPrefs::SetInt(Mirror(SaveKeys::kCash), 50);
         },
         ExpectDefaultCash},
        {"a text where a number belongs", [] { SecurePrefs::SetString(SaveKeys::kCash, "plenty"); },
         ExpectDefaultCash},
        {"a float where an integer belongs", [] { SecurePrefs::SetFloat(SaveKeys::kCash, 2.5f); },
         ExpectDefaultCash},
        {"an integer where a bool belongs", [] { SecurePrefs::SetInt(SaveKeys::kDoubleEarnings, 1); },
         [] { EXPECT_FALSE(PlayerProgress::doubleEarnings); }},
        {"a mode from a newer version", [] { SecurePrefs::SetInt(SaveKeys::kMode, 9); },
         [] { EXPECT_EQ(RideSettings::mode, Mode::Career); }},
        {"a negative location", [] { SecurePrefs::SetInt(SaveKeys::kLocation, -1); },
         [] { EXPECT_EQ(RideSettings::location, Location::Highway); }},
        {"a quality that does not exist",
         [] {
             // 5000 MB lies in the Medium range, so the fallback is seen to come from the memory
             // size and not from a fixed level.
             engine::Application::SetSystemMemorySize(5000);
             // The engine has a level 3, but the saved number is a QualityLevel, which has no such
             // value.
             SecurePrefs::SetInt(SaveKeys::kQualityLevel, 3);
         },
         [] {
             EXPECT_EQ(GameSettings::qualityLevel, QualityLevel::Medium);
             EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
         }},
        {"a speed unit out of range", [] { SecurePrefs::SetInt(SaveKeys::kSpeedUnit, 2); },
         [] { EXPECT_EQ(GameSettings::speedUnit, SpeedUnit::Kmh); }},
        {"a control scheme out of range", [] { SecurePrefs::SetInt(SaveKeys::kControlScheme, 4); },
         [] { EXPECT_EQ(ControlSettings::controlScheme, ControlScheme::Buttons); }},
        {"a glove past the end", [] { SecurePrefs::SetInt(SaveKeys::kSelectedGlove, 10); },
         [] { EXPECT_EQ(GameSettings::selectedGlove, 0); }},
        {"a bike that left the catalogue", [] { SecurePrefs::SetInt(SaveKeys::kSelectedBikeId, 424242); },
         [] { EXPECT_EQ(RideSettings::selectedBikeIndex, 0); }},
        {"an upgrade count past the bike's limit",
         [] { SecurePrefs::SetInt(SaveKeys::ItemKey(SaveKeys::kBikePowerUpgradePrefix, 1), 99); },
         [] { EXPECT_EQ(BikeManager::GetInstance()->GetBikeAt(0)->powerUpgradeCur, 0); }},
        {"a level state that does not exist",
         [] {
             // Without this marker the states would not be read at all, and the case would pass
             // without testing them.
             SecurePrefs::SetBool(SaveKeys::kLevelsSaved, true);
             SecurePrefs::SetInt(SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, 0), 12);
             // Below the range, while the entry before it lies above it, so both ends are covered.
             SecurePrefs::SetInt(SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, 1), -3);
         },
         [] {
             // Level 1 falls back to locked and is readied again, so the career is never stranded.
             EXPECT_EQ(Levels::GetInstance()->missionList[0].missionState, MissionState::ReadyNormal);
             EXPECT_EQ(Levels::GetInstance()->missionList[1].missionState, MissionState::LockedHard);
         }},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries are prepared in a store opened by hand, saved and closed, so the launch
        // meets them in the file as it would after an outside change.
        ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
        c.prepare();
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Close();

        Launch();
        c.check();
        // The game goes on: frames run and a save over the damaged entries works.
        engine::HeadlessDriver::RunFrames(5, 1.0f / 60.0f);
        // Writes the counters, cash among them, and then the levels, so most of the damaged
        // entries above are replaced by valid ones.
        SaveSystem::SaveProgressCounters();
        SaveSystem::SaveLevels();
        EXPECT_TRUE(SaveSystem::SaveToDisk());
        Quit();
        // Removed after Quit, so the next case starts from an empty store and not from the entries
        // this one saved.
        std::remove(StorePath().c_str());
    }
}

// --- the start-up object ------------------------------------------------------------------

TEST_F(SaveSystemTest, StartUpRunsOnceWhateverCreatesASecondStartUpObject) {
    Launch();
    PlayerProgress::cash = 5;  // changed since launch, not saved
    // A direct second call must not load again, which would replace the unsaved 5 with the stored
    // or default amount.
    GameSettings::InitializeGame();
    engine::Object::Create("second")->AddComponent<StartManager>();
    // Gives the second object a few frames to start up and to remove itself.
    engine::HeadlessDriver::RunFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(PlayerProgress::cash, 5);
    // Still ten: a second initialisation that appended would leave twenty.
    EXPECT_EQ(GameSettings::gloveUnlocked.size(), 10u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<StartManager>().size(), 1u);
}

TEST_F(SaveSystemTest, GloveListHoldsTenEntriesWhateverWasSaved) {
    ASSERT_TRUE(engine::PlayerPrefs::Open(StorePath()));
    // Fills 25 entries, well past the ten that the list may hold.
    for (int i = 0; i < 25; ++i) SecurePrefs::SetBool(SaveKeys::ItemKey(SaveKeys::kGloveUnlockedPrefix, i), true);
    ASSERT_TRUE(SecurePrefs::Save());
    engine::PlayerPrefs::Close();
    // A launch that appended to this list would end with 13 entries, so it has to be replaced.
    GameSettings::gloveUnlocked.assign(3, false);  // left over from before
    Launch();
    ASSERT_EQ(GameSettings::gloveUnlocked.size(), 10u);
    // The last place is unlocked, which shows that the saved flags were read up to the end of the
    // list.
    EXPECT_TRUE(GameSettings::gloveUnlocked[9]);
}

TEST_F(SaveSystemTest, FrameClockStepsByCappedRealTimeWhilePaused) {
    struct Case {
        float timeScale;
        float frameSeconds;
        float expectedStep;
    };
    // A time scale of 1e-7 counts as paused just like 0: scaled time would be 0.25 * 1e-7,
    // practically nothing, yet the step is 0.1. The cap applies to the paused case, as the 0.25
    // step at scale 1 shows. At scale 0.5 a frame of 0.1 gives 0.05.
    const Case cases[] = {
        {1e-7f, 0.25f, 0.1f},   // paused: real time, capped
        {1e-7f, 0.05f, 0.05f},  // paused: real time under the cap
        {0.0f, 0.25f, 0.1f},
        {1.0f, 0.25f, 0.25f},   // running: the engine's frame time
        {0.5f, 0.1f, 0.05f},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::timeScale = c.timeScale;
        engine::HeadlessDriver::Step(c.frameSeconds);  // settles the real-time reading
        // Read after the settling step, so the difference below covers exactly one frame.
        const float before = GameSettings::playTime;
        engine::HeadlessDriver::Step(c.frameSeconds);
        // The step and the growth of playTime must agree, since both are meant to advance by the
        // same amount in a frame.
        EXPECT_NEAR(StartManager::GetDeltaTime(), c.expectedStep, 1e-5f);
        EXPECT_NEAR(GameSettings::playTime - before, c.expectedStep, 1e-5f);
    }
}

}  // namespace
