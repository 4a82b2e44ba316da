#pragma once
// The bikes built into the game, as a plain table.
//
// Rows are in catalogue order: the garage shows them in this order and the stats bars measure
// against the last one. Ids are what saves refer to, so a shipped id is never reused or changed;
// a new bike gets a new id wherever it goes in the list.
#include <span>

#include "game/resources/GameTypes.h"

namespace game {

struct BikeRow {
    int uniqueId;
    UnlockMethod buyType;
    // Cash or gold; the number of advertisements for RewardedAd; the required level for Level
    // (the garage shows it in the price label).
    int price;
    int requiredLevel;
    int baseUpgradePrice;
    float powerBase;
    float handlingBase;
    float brakingBase;
    int defaultColorIndex;
    bool isOwned;
    const char* bikeName;
    const char* templateName;
    const char* bikeImage;
    const char* soundEventName;
};

// The built-in rows, in catalogue order.
std::span<const BikeRow> BuiltInBikeRows();

}  // namespace game
