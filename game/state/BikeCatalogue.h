#pragma once
// The bikes built into the game (their rows are in BikeRows) and the step that puts them into a
// scene.
#include <span>

#include "engine/core/Object.h"
#include "game/resources/BikeRows.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"

namespace game {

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
