/*
 * Copies rows of plain values into bike components on an owner object and lists them with the
 * manager. The owner holds the components, while the manager's list only gets handles to them.
 */
#include "game/state/BikeCatalogue.h"

namespace game {

namespace {

// A row written by hand may leave a text out; that reads as empty rather than crashing.
const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

std::span<const BikeRow> BikeCatalogue::BuiltInRows() { return BuiltInBikeRows(); }

BikeValues* BikeCatalogue::AddBike(engine::Object& owner, const BikeRow& row) {
    auto* bike = owner.AddComponent<BikeValues>();
    bike->buyType = row.buyType;
    bike->uniqueId = row.uniqueId;
    // A row without a template still gives a bike, with an empty name that ValidateCatalogue
    // reports later.
    bike->templateName = TextOrEmpty(row.templateName);
    bike->soundEventName = TextOrEmpty(row.soundEventName);
    bike->requiredLevel = row.requiredLevel;
    bike->price = row.price;
    bike->isOwned = row.isOwned;
    bike->baseUpgradePrice = row.baseUpgradePrice;
    bike->powerBase = row.powerBase;
    bike->handlingBase = row.handlingBase;
    bike->brakingBase = row.brakingBase;
    bike->defaultColorIndex = row.defaultColorIndex;
    bike->selectedColorIndex = row.defaultColorIndex;
    bike->bikeName = TextOrEmpty(row.bikeName);
    bike->bikeImage = TextOrEmpty(row.bikeImage);
    return bike;
}

void BikeCatalogue::AddBikes(engine::Object& owner, BikeManager& manager, std::span<const BikeRow> rows) {
    // Counts the bikes already listed, because the rows are appended: a second call with the same
    // rows would list them twice.
    manager.motorProperties.reserve(manager.motorProperties.size() + rows.size());
    for (const BikeRow& row : rows) manager.motorProperties.emplace_back(AddBike(owner, row));
}

}  // namespace game
