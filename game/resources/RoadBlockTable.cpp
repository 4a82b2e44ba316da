/*
 * Each layout is a function-local static, built on the first call and shared by reference
 * afterwards; ForLocation returns copies, so a caller may change its pair freely.
 */
#include "game/resources/RoadBlockTable.h"

#include "game/resources/RideTexts.h"

namespace game {

// Open roads: four lanes of 4.4, a carriageway of 17.6. City streets: four lanes of 4.0.
const RoadBlock& RoadBlockTable::OneWay() {
    static const RoadBlock block{RideTexts::kRoadBlockOneWay, {-6.6f, -2.2f, 2.2f, 6.6f}, 4.4f, false, {}};
    return block;
}

const RoadBlock& RoadBlockTable::TwoWay() {
    // The oncoming x values mirror the other two and start nearest the centre line, so the last,
    // -6.6, is outermost.
    static const RoadBlock block{RideTexts::kRoadBlockTwoWay, {2.2f, 6.6f}, 4.4f, true, {-2.2f, -6.6f}};
    return block;
}

const RoadBlock& RoadBlockTable::CityOneWay() {
    static const RoadBlock block{RideTexts::kRoadBlockCityOneWay, {-6.0f, -2.0f, 2.0f, 6.0f}, 4.0f, false, {}};
    return block;
}

const RoadBlock& RoadBlockTable::CityTwoWay() {
    static const RoadBlock block{RideTexts::kRoadBlockCityTwoWay, {2.0f, 6.0f}, 4.0f, true, {-2.0f, -6.0f}};
    return block;
}

std::vector<RoadBlock> RoadBlockTable::ForLocation(Location location) {
    if (location == Location::City) return {CityOneWay(), CityTwoWay()};
    return {OneWay(), TwoWay()};
}

// Outermost lane centre plus half a lane: 6.6 + 2.2 = 8.8, city 6.0 + 2.0 = 8.0.
float RoadBlockTable::HalfRoadWidth(Location location) { return location == Location::City ? 8.0f : 8.8f; }

}  // namespace game
