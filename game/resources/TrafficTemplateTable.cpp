/*
 * Keeps the traffic vehicles in one constant table and answers three questions about it: all rows,
 * the row of one path, and the list of paths that fills the pool. Everything reads the same static
 * array, so the rows and pointers handed out stay valid for the whole run and nothing is built or
 * locked first. Row order matters, because the pool list follows it.
 */
#include "game/resources/TrafficTemplateTable.h"

#include <algorithm>
#include <string_view>

#include "game/resources/WorldTexts.h"

namespace game {

namespace {

using engine::Color;
using K = VehicleKind;
using V = VehicleShape;
namespace T = WorldTexts;

constexpr Color kGlass = Color::Hex(0x1E2A36);
constexpr Color kTrim = Color::Hex(0x2A2B2E);
constexpr Color kChrome = Color::Hex(0x9AA0A6);
constexpr Color kWarmHeadLight = Color::Hex(0xFFF1D0);
constexpr Color kCoolHeadLight = Color::Hex(0xE8F0FF);
constexpr Color kTailLight = Color::Hex(0xE0201A);

constexpr TrafficTemplateRow kRows[] = {
    // path, kind, shape, width, height, length, wheel radius, axle inset, acceleration, ray height,
    // ray distance, horn volume; body, glass, trim, head lights, tail lights; copies
    {T::kTrafficHatchback, K::Car, V::Hatchback, 2.2f, 1.85f, 5.0f, 0.42f, 0.9f, 18.0f, 0.8f, 10.0f, 1.0f,
     Color::Hex(0xC8302C), kGlass, kTrim, kWarmHeadLight, kTailLight, 3},
    {T::kTrafficSedan, K::Car, V::Sedan, 2.3f, 1.8f, 5.9f, 0.44f, 1.1f, 16.0f, 0.8f, 10.0f, 1.0f,
     Color::Hex(0x7E93A8), kGlass, kChrome, kCoolHeadLight, kTailLight, 3},
    {T::kTrafficTaxi, K::Car, V::Taxi, 2.3f, 1.85f, 5.8f, 0.44f, 1.1f, 17.0f, 0.8f, 10.0f, 1.0f,
     Color::Hex(0xF2C230), kGlass, kTrim, kWarmHeadLight, kTailLight, 2},
    {T::kTrafficSuv, K::Car, V::Suv, 2.45f, 2.3f, 6.0f, 0.52f, 1.1f, 15.0f, 1.0f, 10.0f, 1.0f,
     Color::Hex(0x2F5D46), kGlass, kTrim, kCoolHeadLight, kTailLight, 2},
    {T::kTrafficPickup, K::Car, V::Pickup, 2.4f, 2.25f, 6.6f, 0.52f, 1.2f, 14.0f, 1.0f, 10.0f, 1.0f,
     Color::Hex(0xE8E8E4), kGlass, kTrim, kWarmHeadLight, kTailLight, 2},
    {T::kTrafficVan, K::Car, V::Van, 2.5f, 2.9f, 6.5f, 0.48f, 1.1f, 13.0f, 1.1f, 11.0f, 0.9f,
     Color::Hex(0x2C5C9A), kGlass, kTrim, kWarmHeadLight, kTailLight, 2},
    {T::kTrafficCityBus, K::Bus, V::Bus, 3.1f, 3.9f, 14.0f, 0.62f, 2.6f, 9.0f, 1.4f, 14.0f, 1.0f,
     Color::Hex(0xE8892A), Color::Hex(0x24323C), kTrim, kWarmHeadLight, kTailLight, 1},
    {T::kTrafficCoach, K::Bus, V::Bus, 3.15f, 4.3f, 15.5f, 0.64f, 2.8f, 10.0f, 1.5f, 14.0f, 1.0f,
     Color::Hex(0x1F3F7A), Color::Hex(0x24323C), kChrome, kCoolHeadLight, kTailLight, 1},
    {T::kTrafficBoxTruck, K::Truck, V::BoxTruck, 3.0f, 4.2f, 10.5f, 0.62f, 1.8f, 8.0f, 1.5f, 14.0f, 1.0f,
     Color::Hex(0xF0F0EC), kGlass, Color::Hex(0x3A6EA5), kWarmHeadLight, kTailLight, 1},
    {T::kTrafficSemi, K::Truck, V::Semi, 3.15f, 4.9f, 20.0f, 0.64f, 2.2f, 7.0f, 1.6f, 16.0f, 1.0f,
     Color::Hex(0xA3262A), kGlass, kChrome, kWarmHeadLight, kTailLight, 1},
};

}  // namespace

std::span<const TrafficTemplateRow> TrafficTemplateTable::Rows() { return kRows; }

// Walks the rows in order and returns the first match, so a second row with the same path would
// never be found.
const TrafficTemplateRow* TrafficTemplateTable::Find(std::string_view templatePath) {
    for (const TrafficTemplateRow& row : kRows) {
        // The string_view on the left makes this compare characters, not addresses; case and the
        // "Traffic/" prefix must match exactly.
        if (templatePath == row.templatePath) return &row;
    }
    return nullptr;
}

// Deals the copies out in rounds. With the present counts, round 0 adds all ten rows, round 1 the
// six with two or more copies, and round 2 the hatchback and sedan: 18 paths.
std::vector<std::string> TrafficTemplateTable::PoolPaths() {
    // Starts at 0, so a table without copies gives no rounds and an empty list.
    int most = 0;
    for (const TrafficTemplateRow& row : kRows) most = std::max(most, row.poolCopies);
    std::vector<std::string> paths;
    for (int round = 0; round < most; ++round) {
        for (const TrafficTemplateRow& row : kRows) {
            // A row with 2 copies passes in rounds 0 and 1 and drops out in round 2; one with 0
            // copies never enters the pool, yet Find still returns it.
            if (row.poolCopies > round) paths.emplace_back(row.templatePath);
        }
    }
    return paths;
}

}  // namespace game
