#pragma once
// The traffic of the ride: one row per vehicle template (size, pace, paint, lights, horn) and how
// many of each the traffic pool holds. The traffic builder registers one template per row and
// the spawner builds its pool from the expanded list.
//
// Sizes are world units (a lane is 4 to 4.4 wide). The driver's half width and front length
// are half the width and half the length.
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/resources/GameTypes.h"

namespace game {

// How the body is built.
enum class VehicleShape { Hatchback, Sedan, Taxi, Suv, Pickup, Van, Bus, BoxTruck, Semi };

struct TrafficTemplateRow {
    const char* templatePath;
    // Also the horn it sounds.
    VehicleKind kind;
    VehicleShape shape;
    float width;
    float height;
    float length;
    float wheelRadius;
    // From each end of the body to the nearest axle.
    float axleInset;
    // Full acceleration of the driver (units per second squared): lighter vehicles pull away faster.
    float acceleration;
    // Where its rays start above the road, and how far (half of) they look ahead.
    float heightAboveGround;
    float raycastDistance;
    float hornSoundVolume;
    engine::Color bodyColor;
    // Windows and the cabin's glass.
    engine::Color glassColor;
    // Bumpers, wheel arches, the roof rack or the trailer's frame.
    engine::Color trimColor;
    engine::Color headLightColor;
    engine::Color tailLightColor;
    // Copies of this template in the traffic pool.
    int poolCopies;
};

class TrafficTemplateTable {
public:
    static std::span<const TrafficTemplateRow> Rows();
    // The row of a template path, or null.
    static const TrafficTemplateRow* Find(std::string_view templatePath);
    // Template paths of the pool, templates taking turns so that neighbours in the pool differ.
    static std::vector<std::string> PoolPaths();
};

}  // namespace game
