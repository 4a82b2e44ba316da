/*
 * Copies the game's static state records to and from SecurePrefs, one group of values at a time.
 * Plain groups are tables of key, field pointer and loader default, which Load and Save walk in
 * opposite directions; enumerations, indices and per-item keys go through helpers or methods of
 * their own. RunStartupLoaders fills the records at launch, while bikes and levels are loaded by
 * separate calls once their lists exist. The save methods only hand values over, so a caller ends
 * a batch of them with SaveToDisk.
 */
#include "game/state/SaveSystem.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/GameTypes.h"
#include "game/resources/SaveSystemTexts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/Level.h"
#include "game/state/LevelUnlocks.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveKeys.h"
#include "game/state/SecurePrefs.h"
#include "game/state/SoundController.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

// A saved value of a group: its key, the field it fills and the loader default.
struct IntValue {
    std::string_view key;
    // Not owned. The tables take the address of static fields, which live as long as the tables
    // themselves.
    int* field;
    int fallback;
};
struct FloatValue {
    std::string_view key;
    float* field;
    float fallback;
};
struct BoolValue {
    std::string_view key;
    bool* field;
    bool fallback;
};
using Value = std::variant<IntValue, FloatValue, BoolValue>;

// Overwrites every field in the table. Numbers are taken as stored, without a range check, so a
// field that serves as an index or an enumeration belongs in LoadIndex or LoadEnum instead.
void Load(std::span<const Value> values) {
    for (const Value& value : values) {
        std::visit(
            [](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // One branch remains for each alternative of Value. A new alternative without a
                // branch here and in Save would still compile, and its rows would be skipped
                // silently.
                if constexpr (std::is_same_v<V, IntValue>) *v.field = SecurePrefs::GetInt(v.key, v.fallback);
                if constexpr (std::is_same_v<V, FloatValue>) *v.field = SecurePrefs::GetFloat(v.key, v.fallback);
                if constexpr (std::is_same_v<V, BoolValue>) *v.field = SecurePrefs::GetBool(v.key, v.fallback);
            },
            value);
    }
}

// The fallbacks play no part here: a field that still holds its default is written too. A later
// change of a default in a table therefore does not reach a profile that has already saved that
// group.
void Save(std::span<const Value> values) {
    for (const Value& value : values) {
        std::visit(
            [](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, IntValue>) SecurePrefs::SetInt(v.key, *v.field);
                if constexpr (std::is_same_v<V, FloatValue>) SecurePrefs::SetFloat(v.key, *v.field);
                if constexpr (std::is_same_v<V, BoolValue>) SecurePrefs::SetBool(v.key, *v.field);
            },
            value);
    }
}

// An enumeration stored as an integer. A value outside the enumeration takes the loader default.
template <class E>
void LoadEnum(std::string_view key, E& field, E fallback) {
    // The fallback goes in as a number, so a key with no stored value passes the check below
    // without a warning.
    const int stored = SecurePrefs::GetInt(key, static_cast<int>(fallback));
    field = EnumFromInt<E>(stored, fallback);
    // A difference means the stored number was rejected. With 99 stored and a fallback of 0, the
    // field becomes 0, and 0 != 99 logs the key. The store is not corrected, so the warning
    // returns at each load until the value is saved again.
    if (static_cast<int>(field) != stored) {
        engine::Log::Warning(std::string(SaveSystemTexts::kOutOfRangeValue) + std::string(key));
    }
}

// The enumerator's number is the stored format, so renumbering or reordering an enumeration
// changes what existing saves mean.
template <class E>
void SaveEnum(std::string_view key, E value) {
    SecurePrefs::SetInt(key, static_cast<int>(value));
}

// An index stored as an integer: outside [0, count) it takes the loader default.
int LoadIndex(std::string_view key, int count, int fallback) {
    // The fallback is returned as given and is not checked against count. With a count of 0, even
    // a stored 0 is logged as out of range and the fallback still comes back.
    const int stored = SecurePrefs::GetInt(key, fallback);
    if (stored >= 0 && stored < count) return stored;
    engine::Log::Warning(std::string(SaveSystemTexts::kOutOfRangeValue) + std::string(key));
    return fallback;
}


using P = PlayerProgress;

// A new profile starts with 1000 cash, 10 gold and level 1. Rows are found by key, so their order
// is free, but the type of a row picks the getter and setter: turning an IntValue into a
// FloatValue also changes how existing saves are read.
const Value kProgressCounters[] = {
    IntValue{SaveKeys::kCash, &P::cash, 1000},
    IntValue{SaveKeys::kGold, &P::gold, 10},
    IntValue{SaveKeys::kSpareCounter1, &P::spareCounter1, 0},
    IntValue{SaveKeys::kSpareCounter2, &P::spareCounter2, 0},
    IntValue{SaveKeys::kPlayerXp, &P::playerXp, 0},
    IntValue{SaveKeys::kPlayerLevel, &P::playerLevel, 1},
    IntValue{SaveKeys::kBestEndlessOneWay, &P::bestEndlessOneWay, 0},
    IntValue{SaveKeys::kBestEndlessTwoWay, &P::bestEndlessTwoWay, 0},
    IntValue{SaveKeys::kBestTimeTrialOneWay, &P::bestTimeTrialOneWay, 0},
    IntValue{SaveKeys::kBestTimeTrialTwoWay, &P::bestTimeTrialTwoWay, 0},
    IntValue{SaveKeys::kTotalCashEarned, &P::totalCashEarned, 0},
    IntValue{SaveKeys::kTotalGoldEarned, &P::totalGoldEarned, 0},
    IntValue{SaveKeys::kRidesCompleted, &P::ridesCompleted, 0},
    IntValue{SaveKeys::kTotalRideSeconds, &P::totalRideSeconds, 0},
    IntValue{SaveKeys::kRevivesBought, &P::revivesBought, 0},
    FloatValue{SaveKeys::kTotalKm, &P::totalKm, 0.0f},
    FloatValue{SaveKeys::kTotalOppositeLaneSeconds, &P::totalOppositeLaneSeconds, 0.0f},
    FloatValue{SaveKeys::kTotalWheelieSeconds, &P::totalWheelieSeconds, 0.0f},
    FloatValue{SaveKeys::kBestMaxSpeed, &P::bestMaxSpeed, 0.0f},
    IntValue{SaveKeys::kCrashCount, &P::crashCount, 0},
    IntValue{SaveKeys::kTotalOvertakes, &P::totalOvertakes, 0},
    IntValue{SaveKeys::kSpareCounter3, &P::spareCounter3, 0},
};

// spareFlag5 is the one flag that starts true. The countdown, whose key sits among these in
// SaveKeys, has its own table, kTimer, so that it can be saved without the flags.
const Value kProgressFlags[] = {
    BoolValue{SaveKeys::kDoubleEarnings, &P::doubleEarnings, false},
    BoolValue{SaveKeys::kSpareFlag1, &P::spareFlag1, false},
    BoolValue{SaveKeys::kSpareFlag2, &P::spareFlag2, false},
    BoolValue{SaveKeys::kSpareFlag3, &P::spareFlag3, false},
    BoolValue{SaveKeys::kSpareFlag4, &P::spareFlag4, false},
    BoolValue{SaveKeys::kSpareFlag5, &P::spareFlag5, true},
    BoolValue{SaveKeys::kSpareFlag6, &P::spareFlag6, false},
    BoolValue{SaveKeys::kSpareFlag7, &P::spareFlag7, false},
    BoolValue{SaveKeys::kSpareFlag8, &P::spareFlag8, false},
    BoolValue{SaveKeys::kSpareFlag9, &P::spareFlag9, false},
    BoolValue{SaveKeys::kSpareFlag10, &P::spareFlag10, false},
    BoolValue{SaveKeys::kSpareFlag11, &P::spareFlag11, false},
    BoolValue{SaveKeys::kSpareFlag12, &P::spareFlag12, false},
};

// The group is saved as a whole: after one hint is marked as seen, SaveHintFlags writes all
// eleven.
const Value kHintFlags[] = {
    BoolValue{SaveKeys::kPromptCSeen, &P::promptCSeen, false},
    BoolValue{SaveKeys::kPromptBSeen, &P::promptBSeen, false},
    BoolValue{SaveKeys::kPromptDSeen, &P::promptDSeen, false},
    BoolValue{SaveKeys::kPromptASeen, &P::promptASeen, false},
    BoolValue{SaveKeys::kSpareHintFlag, &P::spareHintFlag, false},
    BoolValue{SaveKeys::kRideHintASeen, &P::rideHintASeen, false},
    BoolValue{SaveKeys::kRideHintBSeen, &P::rideHintBSeen, false},
    BoolValue{SaveKeys::kRideHintCSeen, &P::rideHintCSeen, false},
    BoolValue{SaveKeys::kHighSpeedHintSeen, &P::highSpeedHintSeen, false},
    BoolValue{SaveKeys::kRideHintDSeen, &P::rideHintDSeen, false},
    BoolValue{SaveKeys::kCareerSpeedHintSeen, &P::careerSpeedHintSeen, false},
};

// A further claim needs a key in SaveKeys, its entry in kAll there, a field in LevelUnlocks and a
// row here.
const Value kLevelUnlockFlags[] = {
    BoolValue{SaveKeys::kUnlockClaimed1, &LevelUnlocks::unlockClaimed1, false},
    BoolValue{SaveKeys::kUnlockClaimed2, &LevelUnlocks::unlockClaimed2, false},
    BoolValue{SaveKeys::kUnlockClaimed3, &LevelUnlocks::unlockClaimed3, false},
    BoolValue{SaveKeys::kUnlockClaimed4, &LevelUnlocks::unlockClaimed4, false},
    BoolValue{SaveKeys::kUnlockClaimed5, &LevelUnlocks::unlockClaimed5, false},
    BoolValue{SaveKeys::kUnlockClaimed6, &LevelUnlocks::unlockClaimed6, false},
    BoolValue{SaveKeys::kUnlockClaimed7, &LevelUnlocks::unlockClaimed7, false},
    BoolValue{SaveKeys::kUnlockClaimed8, &LevelUnlocks::unlockClaimed8, false},
    BoolValue{SaveKeys::kUnlockClaimed9, &LevelUnlocks::unlockClaimed9, false},
    BoolValue{SaveKeys::kUnlockClaimed10, &LevelUnlocks::unlockClaimed10, false},
    BoolValue{SaveKeys::kUnlockClaimed11, &LevelUnlocks::unlockClaimed11, false},
    BoolValue{SaveKeys::kUnlockClaimed12, &LevelUnlocks::unlockClaimed12, false},
    BoolValue{SaveKeys::kUnlockClaimed13, &LevelUnlocks::unlockClaimed13, false},
    BoolValue{SaveKeys::kUnlockClaimed14, &LevelUnlocks::unlockClaimed14, false},
    BoolValue{SaveKeys::kUnlockClaimed15, &LevelUnlocks::unlockClaimed15, false},
    BoolValue{SaveKeys::kUnlockClaimed16, &LevelUnlocks::unlockClaimed16, false},
    BoolValue{SaveKeys::kUnlockClaimed17, &LevelUnlocks::unlockClaimed17, false},
};

// RideSettings::trafficDensity is a reference into RideSettings::values, so its address is that of
// the field inside the record, and a reset of the whole record changes what is saved here.
const Value kPlainSettings[] = {
    BoolValue{SaveKeys::kDriveOnLeft, &GameSettings::driveOnLeft, false},
    BoolValue{SaveKeys::kWeatherEffects, &GameSettings::weatherEffects, false},
    BoolValue{SaveKeys::kBloodEffects, &GameSettings::bloodEffects, false},
    IntValue{SaveKeys::kTrafficDensity, &RideSettings::trafficDensity, 30},
};

const Value kPlainControls[] = {
    BoolValue{SaveKeys::kControlHintsAllowed, &ControlSettings::controlHintsAllowed, true},
    BoolValue{SaveKeys::kControlHintsSuppressed, &ControlSettings::controlHintsSuppressed, false},
    FloatValue{SaveKeys::kSteeringSensitivity, &ControlSettings::steeringSensitivity, 0.5f},
    FloatValue{SaveKeys::kTiltCalibration, &ControlSettings::tiltCalibration, 0.0f},
};

// The two dates of this key group are missing from the table because they are stored as strings:
// SaveRideCounter writes the run's start date and LoadProgressCounters the first-run date.
const Value kRideCounterNumbers[] = {
    IntValue{SaveKeys::kSpareRideCounter, &P::spareRideCounter, 0},
    BoolValue{SaveKeys::kSpareRideFlag, &P::spareRideFlag, true},
    IntValue{SaveKeys::kRideStartCount, &P::rideStartCount, 0},
    IntValue{SaveKeys::kSpareRideCounter2, &P::spareRideCounter2, 0},
};

// 10800 seconds are 3 hours (3 * 60 * 60).
const Value kTimer[] = {
    FloatValue{SaveKeys::kCountdownSeconds, &P::countdownSeconds, 10800.0f},
};

// Used for both music and effects.
constexpr float kDefaultVolume = 0.7f;
// A uniqueId, not a catalogue index; LoadSelectedBike translates it.
constexpr int kDefaultBikeId = 1;

}  // namespace

// The bounds leave no gap: 6200 and more gives High, 4201 to 6199 Medium, and 4200 or less, zero
// included, Low. The result is an int, which LoadSettings casts back to the enumeration.
int SaveSystem::DefaultQualityForMemory(int systemMemoryMb) {
    if (systemMemoryMb > 6199) return static_cast<int>(QualityLevel::High);
    if (systemMemoryMb >= 4201) return static_cast<int>(QualityLevel::Medium);
    return static_cast<int>(QualityLevel::Low);
}

// --- the start-up loaders, in the order start-up runs them --------------------------------

void SaveSystem::LoadSettings() {
    // The pointer is used without a null check, so the sound controller has to be available when
    // start-up reaches this loader.
    SoundController* sound = SoundController::GetInstance();
    // The mute switches come as integers through StaticsAndConstants. Any value but 0 counts as
    // muted; SaveSettings writes 1 or 0.
    sound->SetEffectsMuted(StaticsAndConstants::LoadEffectsMuted() != 0);
    sound->SetMusicMuted(StaticsAndConstants::LoadMusicMuted() != 0);
    sound->SetMusicVolume(SecurePrefs::GetFloat(SaveKeys::kMusicVolume, kDefaultVolume));
    sound->SetEffectsVolume(SecurePrefs::GetFloat(SaveKeys::kEffectsVolume, kDefaultVolume));
    Load(kPlainSettings);
    LoadEnum(SaveKeys::kSpeedUnit, GameSettings::speedUnit, SpeedUnit::Kmh);
    // The memory-based level is only the fallback for the load below. Once a valid level is
    // stored, that one wins, whatever memory the device reports.
    const auto quality =
        static_cast<QualityLevel>(DefaultQualityForMemory(engine::Application::systemMemorySize()));
    LoadEnum(SaveKeys::kQualityLevel, GameSettings::qualityLevel, quality);
    // Has to follow the load, because it works on the level that was just read.
    GameSettings::ApplyQualityLevel();
}

void SaveSystem::LoadControls() {
    LoadEnum(SaveKeys::kControlScheme, ControlSettings::controlScheme, ControlScheme::Buttons);
    LoadEnum(SaveKeys::kThrottleMode, ControlSettings::throttleMode, ThrottleMode::Auto);
    LoadEnum(SaveKeys::kSteeringInversion, ControlSettings::steeringInversion, SteeringInversion::Normal);
    LoadEnum(SaveKeys::kGearMode, ControlSettings::gearMode, GearMode::Auto);
    Load(kPlainControls);
}

void SaveSystem::LoadProgressCounters() {
    // The profile's first use in a run: its dates are the launch time from here on.
    P::TakeDatesOfThisRun();
    // Has to run before the test below; otherwise ridesCompleted would not yet hold the saved
    // count, and an old profile could pass for a new one.
    Load(kProgressCounters);
    // The first-run date is kept until the first ride is completed (and never read back).
    if (P::ridesCompleted == 0) {
        // This loader also writes. Each launch with no completed ride replaces the entry with that
        // launch's date; from the first completed ride on, it stays as it is.
        SecurePrefs::SetString(SaveKeys::kFirstRunDate, std::to_string(P::firstRunDate().ToBinary()));
    }
}

void SaveSystem::LoadProgressFlags() { Load(kProgressFlags); }

void SaveSystem::LoadSelectedBike() {
    // The save holds the bike's id rather than its place in the catalogue, so a reordered
    // catalogue still gives the same bike. The catalogue must be filled before this runs, or the
    // id cannot be found.
    const int id = SecurePrefs::GetInt(SaveKeys::kSelectedBikeId, kDefaultBikeId);
    RideSettings::selectedBikeIndex = BikeManager::GetInstance()->GetBikeIndex(id);
}

void SaveSystem::LoadRideSelection() {
    // The default here is Career, while the class default of the record is Endless. A fresh
    // installation and a record that was never loaded thus start in different modes.
    LoadEnum(SaveKeys::kMode, RideSettings::mode, Mode::Career);
    LoadEnum(SaveKeys::kTrafficDirection, RideSettings::trafficDirection, TrafficDirection::OneWay);
    LoadEnum(SaveKeys::kLocation, RideSettings::location, Location::Highway);
    LoadEnum(SaveKeys::kTimeOfDay, RideSettings::timeOfDay, TimeOfDay::Noon);
}

void SaveSystem::LoadLevelUnlockFlags() { Load(kLevelUnlockFlags); }

void SaveSystem::LoadGloves() {
    // gloveCount has to be set by now, since it bounds the stored index.
    GameSettings::selectedGlove = LoadIndex(SaveKeys::kSelectedGlove, GameSettings::gloveCount, 0);
    // Start-up sized the list; a list of another size (a test, a caller that skipped start-up)
    // is sized here rather than written past its end.
    GameSettings::gloveUnlocked.resize(static_cast<size_t>(GameSettings::gloveCount), false);
    // Only glove 0 is unlocked by default. It is also the default worn glove, so a new profile
    // wears one it has.
    for (int i = 0; i < GameSettings::gloveCount; ++i) {
        GameSettings::gloveUnlocked[static_cast<size_t>(i)] =
            SecurePrefs::GetBool(SaveKeys::ItemKey(SaveKeys::kGloveUnlockedPrefix, i), i == 0);
    }
}

// The run's start date is saved with this group but not read back here; it is taken anew in
// LoadProgressCounters.
void SaveSystem::LoadRideCounter() { Load(kRideCounterNumbers); }

void SaveSystem::LoadHintFlags() { Load(kHintFlags); }

void SaveSystem::LoadTimer() { Load(kTimer); }

// Running this again replaces changes in the records that were not yet handed to SecurePrefs.
// LoadBikes and LoadLevels stay out of it, as they fill the bike catalogue's entries and a list
// the caller passes in.
void SaveSystem::RunStartupLoaders() {
    LoadSettings();
    LoadControls();
    LoadProgressCounters();
    LoadProgressFlags();
    LoadSelectedBike();
    LoadRideSelection();
    LoadLevelUnlockFlags();
    LoadGloves();
    LoadRideCounter();
    LoadHintFlags();
    LoadTimer();
}

// --- loaders run elsewhere ------------------------------------------------------------------

void SaveSystem::LoadBikes() {
    BikeManager* manager = BikeManager::GetInstance();
    for (int i = 0; i < manager->GetBikeCount(); ++i) {
        BikeValues* bike = manager->GetBikeAt(i);
        if (bike == nullptr) continue;
        const int id = manager->GetBikeId(i);
        // The bike's current value is the fallback, so a bike the catalogue marks as owned stays
        // owned when nothing is stored for it.
        bike->isOwned = SecurePrefs::GetBool(SaveKeys::ItemKey(SaveKeys::kBikeOwnedPrefix, id), bike->isOwned);
        // Upgrade counts index the price and stat steps: outside 0..max they keep the bike's own.
        bike->powerUpgradeCur =
            LoadIndex(SaveKeys::ItemKey(SaveKeys::kBikePowerUpgradePrefix, id), bike->powerUpgradeMax + 1, bike->powerUpgradeCur);
        // The count is the maximum plus one because the maximum itself is a valid level: with a
        // maximum of 3, the values 0 to 3 are accepted and 4 is rejected.
        bike->handlingUpgradeCur = LoadIndex(SaveKeys::ItemKey(SaveKeys::kBikeHandlingUpgradePrefix, id),
                                             bike->handlingUpgradeMax + 1, bike->handlingUpgradeCur);
        bike->brakingUpgradeCur = LoadIndex(SaveKeys::ItemKey(SaveKeys::kBikeBrakingUpgradePrefix, id),
                                            bike->brakingUpgradeMax + 1, bike->brakingUpgradeCur);
        // The paint list belongs to the garage; here a colour index only has to be an index.
        bike->selectedColorIndex = LoadIndex(SaveKeys::ItemKey(SaveKeys::kBikeColorPrefix, id),
                                             std::numeric_limits<int>::max(), bike->defaultColorIndex);
    }
}

void SaveSystem::LoadLevels(std::vector<Level>& missionList) {
    // Until SaveLevels has run once, the list keeps the states it came with. Without this exit,
    // the LockedHard fallback below would lock every level of a new profile, the first one
    // included.
    if (!SecurePrefs::GetBool(SaveKeys::kLevelsSaved, false)) return;
    // Levels are matched by position, so inserting or moving one in the list shifts saved results
    // to other levels. A level appended after the last save comes back as LockedHard with a score
    // of 0.
    for (size_t i = 0; i < missionList.size(); ++i) {
        Level& level = missionList[i];
        const int index = static_cast<int>(i);
        LoadEnum(SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, index), level.missionState, MissionState::LockedHard);
        level.highestScore = SecurePrefs::GetInt(SaveKeys::LevelKey(SaveKeys::kLevelBestScorePrefix, index), 0);
    }
}

// --- saves (none flushes) -------------------------------------------------------------------

void SaveSystem::SaveSettings() {
    // Volumes and mute switches live in the sound controller, not in GameSettings, so they are
    // read from there.
    const SoundController* sound = SoundController::GetInstance();
    StaticsAndConstants::SaveEffectsMuted(sound->effectsMuted ? 1 : 0);
    StaticsAndConstants::SaveMusicMuted(sound->musicMuted ? 1 : 0);
    SecurePrefs::SetFloat(SaveKeys::kMusicVolume, sound->musicVolume);
    SecurePrefs::SetFloat(SaveKeys::kEffectsVolume, sound->effectsVolume);
    Save(kPlainSettings);
    SaveEnum(SaveKeys::kQualityLevel, GameSettings::qualityLevel);
    SaveEnum(SaveKeys::kSpeedUnit, GameSettings::speedUnit);
}

void SaveSystem::SaveControls() {
    SaveEnum(SaveKeys::kControlScheme, ControlSettings::controlScheme);
    SaveEnum(SaveKeys::kThrottleMode, ControlSettings::throttleMode);
    SaveEnum(SaveKeys::kSteeringInversion, ControlSettings::steeringInversion);
    SaveEnum(SaveKeys::kGearMode, ControlSettings::gearMode);
    Save(kPlainControls);
}

void SaveSystem::SaveProgressCounters() { Save(kProgressCounters); }

void SaveSystem::SaveProgressFlags() { Save(kProgressFlags); }

void SaveSystem::SaveSelectedBike() {
    BikeManager* manager = BikeManager::GetInstance();
    const BikeValues* bike = manager->GetBikeAt(RideSettings::selectedBikeIndex);
    // Browsing unowned bikes in the garage must not make the next launch start on one.
    if (bike == nullptr || !bike->isOwned) return;
    // When the exit above is taken, the id saved earlier stays in place, so the next launch
    // returns to the last owned bike that was saved. The id is stored, not the index, to match
    // LoadSelectedBike.
    SecurePrefs::SetInt(SaveKeys::kSelectedBikeId, bike->uniqueId);
}

void SaveSystem::SaveRideSelection() {
    SaveEnum(SaveKeys::kMode, RideSettings::mode);
    SaveEnum(SaveKeys::kTrafficDirection, RideSettings::trafficDirection);
    SaveEnum(SaveKeys::kLocation, RideSettings::location);
    SaveEnum(SaveKeys::kTimeOfDay, RideSettings::timeOfDay);
}

void SaveSystem::SaveGloves() {
    SecurePrefs::SetInt(SaveKeys::kSelectedGlove, GameSettings::selectedGlove);
    // Walks the list's real size, not gloveCount, so a list that LoadGloves has not sized yet is
    // never read past its end. An empty list saves only the worn glove.
    for (size_t i = 0; i < GameSettings::gloveUnlocked.size(); ++i) {
        SecurePrefs::SetBool(SaveKeys::ItemKey(SaveKeys::kGloveUnlockedPrefix, static_cast<int>(i)),
                             GameSettings::gloveUnlocked[i]);
    }
}

void SaveSystem::SaveRideCounter() {
    Save(kRideCounterNumbers);
    // The date goes out as the decimal text of its binary form, like the first-run date.
    SecurePrefs::SetString(SaveKeys::kRunStartDate, std::to_string(P::runStartDate().ToBinary()));
}

void SaveSystem::SaveHintFlags() { Save(kHintFlags); }

void SaveSystem::SaveTimer() { Save(kTimer); }

void SaveSystem::SaveBike(int index) {
    BikeManager* manager = BikeManager::GetInstance();
    const BikeValues* bike = manager->GetBikeAt(index);
    // A bad index is logged and nothing is written, so the stored bikes stay as they were.
    if (bike == nullptr) {
        engine::Log::Error(std::string(SaveSystemTexts::kNoSuchBike) + std::to_string(index));
        return;
    }
    const int id = bike->uniqueId;
    // The id completes the same five keys that LoadBikes builds: for id 7, each prefix is followed
    // by 7.
    SecurePrefs::SetBool(SaveKeys::ItemKey(SaveKeys::kBikeOwnedPrefix, id), bike->isOwned);
    SecurePrefs::SetInt(SaveKeys::ItemKey(SaveKeys::kBikePowerUpgradePrefix, id), bike->powerUpgradeCur);
    SecurePrefs::SetInt(SaveKeys::ItemKey(SaveKeys::kBikeHandlingUpgradePrefix, id), bike->handlingUpgradeCur);
    SecurePrefs::SetInt(SaveKeys::ItemKey(SaveKeys::kBikeBrakingUpgradePrefix, id), bike->brakingUpgradeCur);
    SecurePrefs::SetInt(SaveKeys::ItemKey(SaveKeys::kBikeColorPrefix, id), bike->selectedColorIndex);
}

// Stores the selected bike's ownership, upgrades and colour, whereas SaveSelectedBike stores which
// bike is selected. This one also writes a bike that is not owned.
void SaveSystem::SaveSelectedBikeData() { SaveBike(RideSettings::selectedBikeIndex); }

void SaveSystem::SaveLevels() {
    // The list here and the one passed to LoadLevels must have the same order, since the position
    // forms the key.
    const std::vector<Level>& levels = Levels::GetInstance()->missionList;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int index = static_cast<int>(i);
        SecurePrefs::SetInt(SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, index), static_cast<int>(levels[i].missionState));
        SecurePrefs::SetInt(SaveKeys::LevelKey(SaveKeys::kLevelBestScorePrefix, index), levels[i].highestScore);
    }
    // Opens the check at the top of LoadLevels; without it the values written above would be
    // ignored at the next load.
    SecurePrefs::SetBool(SaveKeys::kLevelsSaved, true);
}

void SaveSystem::SaveMarkerString() { SecurePrefs::SetString(SaveKeys::kMarkerText, SaveSystemTexts::kMarkerText); }

bool SaveSystem::SaveToDisk() {
    // The group saves above only set values; this call asks for them to be written to disk.
    const bool ok = SecurePrefs::Save();
    if (!ok) {
        // The order of the tests matters: a file changed elsewhere is reported as such even when a
        // save exists on disk. Only then is a kept last save told apart from having none.
        engine::Log::Error(engine::PlayerPrefs::FileChangedElsewhere() ? SaveSystemTexts::kSaveFailedFileChanged
                           : engine::PlayerPrefs::HasSaveOnDisk()     ? SaveSystemTexts::kSaveFailedLastSaveKept
                                                                      : SaveSystemTexts::kSaveFailedNothingKept);
    }
    // The records in memory are untouched by a failure, so the caller can try again.
    return ok;
}

}  // namespace game
