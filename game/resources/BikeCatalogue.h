#pragma once
// The bikes built into the game, as a plain table, and the step that puts them into a scene.
//
// Rows are in catalogue order: the garage shows them in this order and the stats bars measure
// against the last one. Ids are what saves refer to, so a shipped id is never reused or changed;
// a new bike gets a new id wherever it goes in the list.
#include <span>

#include "engine/core/Object.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/GameTypes.h"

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

class BikeCatalogue {
public:
    static std::span<const BikeRow> BuiltInRows();

    // Adds a BikeValues with the row's values to owner; upgrades bought start at 0 and the
    // selected colour at the default one, until the save is loaded.
    static BikeValues* AddBike(engine::Object& owner, const BikeRow& row);
    // Adds one BikeValues per row to owner and appends them, in row order, to the manager's list.
    static void AddBikes(engine::Object& owner, BikeManager& manager, std::span<const BikeRow> rows = BuiltInRows());
};

}  // namespace game
