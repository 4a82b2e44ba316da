#pragma once
// The look of every location at every time of day: fog, ambient colours, the sky's background,
// the sun's side and whether it may rain or snow; and the twelve sky and lighting presets the
// climates name. One climate list per location, indexed by time of day (Noon, Evening, Night).
#include <string_view>
#include <vector>

#include "game/resources/Climate.h"
#include "game/resources/GameTypes.h"
#include "game/resources/SkyboxLightings.h"

namespace game {

class ClimateTable {
public:
    static std::vector<Climate> ForLocation(Location location);
    static std::vector<SkyboxLightings> LightingPresets();
    // The preset a location falls back to when a climate names none.
    static std::string_view DefaultLighting(Location location);
};

}  // namespace game
