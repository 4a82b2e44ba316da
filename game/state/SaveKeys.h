#pragma once
// The save keys: the base key of every value SecurePrefs stores, 114 in all, in this order:
//   two unused keys; settings (9); controls (8); the 22 progress counters; the selected bike;
//   five per-bike prefixes; four unread keys; the per-glove prefix and the worn glove; thirteen
//   progress flags with the countdown among them; the ride counter group (6, with the first-run
//   date); two per-level prefixes and the levels-saved marker; ride selection (4); seventeen
//   level-unlock flags; eleven hint flags; three unread keys; an unused prefix; the plain keys of
//   the rider outfit prefix and the selected rider.
// Per-item keys are a prefix followed by the item's number in decimal (ItemKey); per-level keys
// put the level separator between prefix and index (LevelKey).
//
// The texts live in game/resources/SaveTexts.h; they are part of the stored format.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/resources/SaveTexts.h"

namespace game {

struct SaveKeys {
    // Two keys that nothing uses.
    static constexpr std::string_view kSpare1 = SaveTexts::Keys::kSpare1;
    static constexpr std::string_view kSpare2 = SaveTexts::Keys::kSpare2;

    // Settings.
    static constexpr std::string_view kMusicVolume = SaveTexts::Keys::kMusicVolume;
    static constexpr std::string_view kEffectsVolume = SaveTexts::Keys::kEffectsVolume;
    static constexpr std::string_view kQualityLevel = SaveTexts::Keys::kQualityLevel;
    static constexpr std::string_view kMarkerText = SaveTexts::Keys::kMarkerText;
    static constexpr std::string_view kDriveOnLeft = SaveTexts::Keys::kDriveOnLeft;
    static constexpr std::string_view kBloodEffects = SaveTexts::Keys::kBloodEffects;
    static constexpr std::string_view kWeatherEffects = SaveTexts::Keys::kWeatherEffects;
    static constexpr std::string_view kTrafficDensity = SaveTexts::Keys::kTrafficDensity;
    static constexpr std::string_view kSpeedUnit = SaveTexts::Keys::kSpeedUnit;

    // Controls.
    static constexpr std::string_view kControlScheme = SaveTexts::Keys::kControlScheme;
    static constexpr std::string_view kThrottleMode = SaveTexts::Keys::kThrottleMode;
    static constexpr std::string_view kSteeringInversion = SaveTexts::Keys::kSteeringInversion;
    static constexpr std::string_view kGearMode = SaveTexts::Keys::kGearMode;
    static constexpr std::string_view kControlHintsAllowed = SaveTexts::Keys::kControlHintsAllowed;
    static constexpr std::string_view kControlHintsSuppressed = SaveTexts::Keys::kControlHintsSuppressed;
    static constexpr std::string_view kSteeringSensitivity = SaveTexts::Keys::kSteeringSensitivity;
    static constexpr std::string_view kTiltCalibration = SaveTexts::Keys::kTiltCalibration;

    // Progress counters, in the declaration order of PlayerProgress.
    static constexpr std::string_view kCash = SaveTexts::Keys::kCash;
    static constexpr std::string_view kGold = SaveTexts::Keys::kGold;
    static constexpr std::string_view kSpareCounter1 = SaveTexts::Keys::kSpareCounter1;
    static constexpr std::string_view kSpareCounter2 = SaveTexts::Keys::kSpareCounter2;
    static constexpr std::string_view kPlayerXp = SaveTexts::Keys::kPlayerXp;
    static constexpr std::string_view kPlayerLevel = SaveTexts::Keys::kPlayerLevel;
    static constexpr std::string_view kBestEndlessOneWay = SaveTexts::Keys::kBestEndlessOneWay;
    static constexpr std::string_view kBestEndlessTwoWay = SaveTexts::Keys::kBestEndlessTwoWay;
    static constexpr std::string_view kBestTimeTrialOneWay = SaveTexts::Keys::kBestTimeTrialOneWay;
    static constexpr std::string_view kBestTimeTrialTwoWay = SaveTexts::Keys::kBestTimeTrialTwoWay;
    static constexpr std::string_view kTotalCashEarned = SaveTexts::Keys::kTotalCashEarned;
    static constexpr std::string_view kTotalGoldEarned = SaveTexts::Keys::kTotalGoldEarned;
    static constexpr std::string_view kRidesCompleted = SaveTexts::Keys::kRidesCompleted;
    static constexpr std::string_view kTotalRideSeconds = SaveTexts::Keys::kTotalRideSeconds;
    static constexpr std::string_view kRevivesBought = SaveTexts::Keys::kRevivesBought;
    static constexpr std::string_view kTotalKm = SaveTexts::Keys::kTotalKm;
    static constexpr std::string_view kTotalOppositeLaneSeconds = SaveTexts::Keys::kTotalOppositeLaneSeconds;
    static constexpr std::string_view kTotalWheelieSeconds = SaveTexts::Keys::kTotalWheelieSeconds;
    static constexpr std::string_view kBestMaxSpeed = SaveTexts::Keys::kBestMaxSpeed;
    static constexpr std::string_view kCrashCount = SaveTexts::Keys::kCrashCount;
    static constexpr std::string_view kTotalOvertakes = SaveTexts::Keys::kTotalOvertakes;
    static constexpr std::string_view kSpareCounter3 = SaveTexts::Keys::kSpareCounter3;

    // The selected bike's uniqueId.
    static constexpr std::string_view kSelectedBikeId = SaveTexts::Keys::kSelectedBikeId;

    // Per bike, followed by its uniqueId: owned, three upgrade levels, selected colour.
    static constexpr std::string_view kBikeOwnedPrefix = SaveTexts::Keys::kBikeOwnedPrefix;
    static constexpr std::string_view kBikePowerUpgradePrefix = SaveTexts::Keys::kBikePowerUpgradePrefix;
    static constexpr std::string_view kBikeHandlingUpgradePrefix = SaveTexts::Keys::kBikeHandlingUpgradePrefix;
    static constexpr std::string_view kBikeBrakingUpgradePrefix = SaveTexts::Keys::kBikeBrakingUpgradePrefix;
    static constexpr std::string_view kBikeColorPrefix = SaveTexts::Keys::kBikeColorPrefix;

    // Four keys that nothing reads.
    static constexpr std::string_view kSpare3 = SaveTexts::Keys::kSpare3;
    static constexpr std::string_view kSpare4 = SaveTexts::Keys::kSpare4;
    static constexpr std::string_view kSpare5 = SaveTexts::Keys::kSpare5;
    static constexpr std::string_view kSpare6 = SaveTexts::Keys::kSpare6;

    // Gloves: per glove, followed by its index; then the worn glove.
    static constexpr std::string_view kGloveUnlockedPrefix = SaveTexts::Keys::kGloveUnlockedPrefix;
    static constexpr std::string_view kSelectedGlove = SaveTexts::Keys::kSelectedGlove;

    // Progress flags, with the countdown after the ninth.
    static constexpr std::string_view kDoubleEarnings = SaveTexts::Keys::kDoubleEarnings;
    static constexpr std::string_view kSpareFlag1 = SaveTexts::Keys::kSpareFlag1;
    static constexpr std::string_view kSpareFlag2 = SaveTexts::Keys::kSpareFlag2;
    static constexpr std::string_view kSpareFlag3 = SaveTexts::Keys::kSpareFlag3;
    static constexpr std::string_view kSpareFlag4 = SaveTexts::Keys::kSpareFlag4;
    static constexpr std::string_view kSpareFlag5 = SaveTexts::Keys::kSpareFlag5;
    static constexpr std::string_view kSpareFlag6 = SaveTexts::Keys::kSpareFlag6;
    static constexpr std::string_view kSpareFlag7 = SaveTexts::Keys::kSpareFlag7;
    static constexpr std::string_view kSpareFlag8 = SaveTexts::Keys::kSpareFlag8;
    static constexpr std::string_view kCountdownSeconds = SaveTexts::Keys::kCountdownSeconds;
    static constexpr std::string_view kSpareFlag9 = SaveTexts::Keys::kSpareFlag9;
    static constexpr std::string_view kSpareFlag10 = SaveTexts::Keys::kSpareFlag10;
    static constexpr std::string_view kSpareFlag11 = SaveTexts::Keys::kSpareFlag11;
    static constexpr std::string_view kSpareFlag12 = SaveTexts::Keys::kSpareFlag12;

    // The ride counter group, with the first-run date between its third and fourth key.
    static constexpr std::string_view kSpareRideCounter = SaveTexts::Keys::kSpareRideCounter;
    static constexpr std::string_view kSpareRideFlag = SaveTexts::Keys::kSpareRideFlag;
    static constexpr std::string_view kRunStartDate = SaveTexts::Keys::kRunStartDate;
    static constexpr std::string_view kFirstRunDate = SaveTexts::Keys::kFirstRunDate;
    static constexpr std::string_view kRideStartCount = SaveTexts::Keys::kRideStartCount;
    static constexpr std::string_view kSpareRideCounter2 = SaveTexts::Keys::kSpareRideCounter2;

    // Per career level, followed by the level separator and the zero-based index; then the marker
    // that levels were saved at least once.
    static constexpr std::string_view kLevelStatePrefix = SaveTexts::Keys::kLevelStatePrefix;
    static constexpr std::string_view kLevelBestScorePrefix = SaveTexts::Keys::kLevelBestScorePrefix;
    static constexpr std::string_view kLevelsSaved = SaveTexts::Keys::kLevelsSaved;

    // Ride selection.
    static constexpr std::string_view kMode = SaveTexts::Keys::kMode;
    static constexpr std::string_view kTrafficDirection = SaveTexts::Keys::kTrafficDirection;
    static constexpr std::string_view kLocation = SaveTexts::Keys::kLocation;
    static constexpr std::string_view kTimeOfDay = SaveTexts::Keys::kTimeOfDay;

    // Level-unlock reward claims.
    static constexpr std::string_view kUnlockClaimed1 = SaveTexts::Keys::kUnlockClaimed1;
    static constexpr std::string_view kUnlockClaimed2 = SaveTexts::Keys::kUnlockClaimed2;
    static constexpr std::string_view kUnlockClaimed3 = SaveTexts::Keys::kUnlockClaimed3;
    static constexpr std::string_view kUnlockClaimed4 = SaveTexts::Keys::kUnlockClaimed4;
    static constexpr std::string_view kUnlockClaimed5 = SaveTexts::Keys::kUnlockClaimed5;
    static constexpr std::string_view kUnlockClaimed6 = SaveTexts::Keys::kUnlockClaimed6;
    static constexpr std::string_view kUnlockClaimed7 = SaveTexts::Keys::kUnlockClaimed7;
    static constexpr std::string_view kUnlockClaimed8 = SaveTexts::Keys::kUnlockClaimed8;
    static constexpr std::string_view kUnlockClaimed9 = SaveTexts::Keys::kUnlockClaimed9;
    static constexpr std::string_view kUnlockClaimed10 = SaveTexts::Keys::kUnlockClaimed10;
    static constexpr std::string_view kUnlockClaimed11 = SaveTexts::Keys::kUnlockClaimed11;
    static constexpr std::string_view kUnlockClaimed12 = SaveTexts::Keys::kUnlockClaimed12;
    static constexpr std::string_view kUnlockClaimed13 = SaveTexts::Keys::kUnlockClaimed13;
    static constexpr std::string_view kUnlockClaimed14 = SaveTexts::Keys::kUnlockClaimed14;
    static constexpr std::string_view kUnlockClaimed15 = SaveTexts::Keys::kUnlockClaimed15;
    static constexpr std::string_view kUnlockClaimed16 = SaveTexts::Keys::kUnlockClaimed16;
    static constexpr std::string_view kUnlockClaimed17 = SaveTexts::Keys::kUnlockClaimed17;

    // Hint flags, in the order of their save group.
    static constexpr std::string_view kPromptCSeen = SaveTexts::Keys::kPromptCSeen;
    static constexpr std::string_view kPromptBSeen = SaveTexts::Keys::kPromptBSeen;
    static constexpr std::string_view kPromptDSeen = SaveTexts::Keys::kPromptDSeen;
    static constexpr std::string_view kPromptASeen = SaveTexts::Keys::kPromptASeen;
    static constexpr std::string_view kSpareHintFlag = SaveTexts::Keys::kSpareHintFlag;
    static constexpr std::string_view kRideHintASeen = SaveTexts::Keys::kRideHintASeen;
    static constexpr std::string_view kRideHintBSeen = SaveTexts::Keys::kRideHintBSeen;
    static constexpr std::string_view kRideHintCSeen = SaveTexts::Keys::kRideHintCSeen;
    static constexpr std::string_view kHighSpeedHintSeen = SaveTexts::Keys::kHighSpeedHintSeen;
    static constexpr std::string_view kRideHintDSeen = SaveTexts::Keys::kRideHintDSeen;
    static constexpr std::string_view kCareerSpeedHintSeen = SaveTexts::Keys::kCareerSpeedHintSeen;

    // Three keys that nothing reads.
    static constexpr std::string_view kSpare7 = SaveTexts::Keys::kSpare7;
    static constexpr std::string_view kSpare8 = SaveTexts::Keys::kSpare8;
    static constexpr std::string_view kSpare9 = SaveTexts::Keys::kSpare9;

    // A per-item prefix that nothing uses. Then the two plain entries (single, not scrambled): the
    // rider outfit prefix, followed by the character index, and the selected rider character.
    static constexpr std::string_view kSparePrefix = SaveTexts::Keys::kSparePrefix;
    static constexpr std::string_view kIndexedStringPrefix = SaveTexts::Keys::kIndexedStringPrefix;
    static constexpr std::string_view kPlainInt = SaveTexts::Keys::kPlainInt;

    // Between a per-level prefix and the level index.
    static constexpr std::string_view kLevelSeparator = SaveTexts::kLevelSeparator;

    // Every key above, in declaration order.
    static constexpr std::array<std::string_view, 114> kAll = {
        kSpare1, kSpare2, kMusicVolume, kEffectsVolume, kQualityLevel, kMarkerText, kDriveOnLeft,
        kBloodEffects, kWeatherEffects, kTrafficDensity, kSpeedUnit, kControlScheme, kThrottleMode,
        kSteeringInversion, kGearMode, kControlHintsAllowed, kControlHintsSuppressed,
        kSteeringSensitivity, kTiltCalibration, kCash, kGold, kSpareCounter1, kSpareCounter2,
        kPlayerXp, kPlayerLevel, kBestEndlessOneWay, kBestEndlessTwoWay, kBestTimeTrialOneWay,
        kBestTimeTrialTwoWay, kTotalCashEarned, kTotalGoldEarned, kRidesCompleted,
        kTotalRideSeconds, kRevivesBought, kTotalKm, kTotalOppositeLaneSeconds,
        kTotalWheelieSeconds, kBestMaxSpeed, kCrashCount, kTotalOvertakes, kSpareCounter3,
        kSelectedBikeId, kBikeOwnedPrefix, kBikePowerUpgradePrefix, kBikeHandlingUpgradePrefix,
        kBikeBrakingUpgradePrefix, kBikeColorPrefix, kSpare3, kSpare4, kSpare5, kSpare6,
        kGloveUnlockedPrefix, kSelectedGlove, kDoubleEarnings, kSpareFlag1, kSpareFlag2,
        kSpareFlag3, kSpareFlag4, kSpareFlag5, kSpareFlag6, kSpareFlag7, kSpareFlag8,
        kCountdownSeconds, kSpareFlag9, kSpareFlag10, kSpareFlag11, kSpareFlag12, kSpareRideCounter,
        kSpareRideFlag, kRunStartDate, kFirstRunDate, kRideStartCount, kSpareRideCounter2,
        kLevelStatePrefix, kLevelBestScorePrefix, kLevelsSaved, kMode, kTrafficDirection, kLocation,
        kTimeOfDay, kUnlockClaimed1, kUnlockClaimed2, kUnlockClaimed3, kUnlockClaimed4,
        kUnlockClaimed5, kUnlockClaimed6, kUnlockClaimed7, kUnlockClaimed8, kUnlockClaimed9,
        kUnlockClaimed10, kUnlockClaimed11, kUnlockClaimed12, kUnlockClaimed13, kUnlockClaimed14,
        kUnlockClaimed15, kUnlockClaimed16, kUnlockClaimed17, kPromptCSeen, kPromptBSeen,
        kPromptDSeen, kPromptASeen, kSpareHintFlag, kRideHintASeen, kRideHintBSeen, kRideHintCSeen,
        kHighSpeedHintSeen, kRideHintDSeen, kCareerSpeedHintSeen, kSpare7, kSpare8, kSpare9,
        kSparePrefix, kIndexedStringPrefix, kPlainInt,
    };

    // A per-item key: prefix followed by the number in decimal ("bike_owned_" and 3 give "bike_owned_3").
    static std::string ItemKey(std::string_view prefix, int number) {
        return std::string(prefix) + std::to_string(number);
    }
    // A per-level key: prefix, level separator, zero-based level index.
    static std::string LevelKey(std::string_view prefix, int levelIndex) {
        return std::string(prefix) + std::string(kLevelSeparator) + std::to_string(levelIndex);
    }
};

namespace detail {
constexpr bool AllSaveKeysDistinct() {
    for (std::size_t i = 0; i < SaveKeys::kAll.size(); ++i) {
        for (std::size_t j = i + 1; j < SaveKeys::kAll.size(); ++j) {
            if (SaveKeys::kAll[i] == SaveKeys::kAll[j]) return false;
        }
    }
    return true;
}
}  // namespace detail
static_assert(detail::AllSaveKeysDistinct(), "two save keys share one text");

}  // namespace game
