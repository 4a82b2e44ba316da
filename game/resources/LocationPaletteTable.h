#pragma once
// The colours each location's scenery is built with: road, ground, barriers, plants, rock,
// buildings and signs, and the colours the location look switches between day and evening.
#include "engine/math/Color.h"
#include "game/resources/GameTypes.h"

namespace game {

struct LocationPalette {
    engine::Color asphaltDay;
    engine::Color asphaltNight;
    engine::Color roadLine;
    // Two-way roads: the centre line.
    engine::Color centreLine;
    engine::Color ground;
    // The ground's colour at noon and at evening or night (grass, snow), or by day and at evening
    // (sand, set through its own property).
    engine::Color groundNoon;
    engine::Color groundLate;
    engine::Color barrier;
    engine::Color concrete;
    engine::Color foliage;
    engine::Color trunk;
    engine::Color rock;
    engine::Color facade;
    engine::Color window;
    engine::Color litWindow;
    // The buildings' tint at evening.
    engine::Color eveningTint;
    engine::Color sign;
    engine::Color lamp;
};

class LocationPaletteTable {
public:
    static const LocationPalette& For(Location location);
};

}  // namespace game
