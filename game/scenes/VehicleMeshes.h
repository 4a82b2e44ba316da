#pragma once
// The meshes of the traffic: each template's body (paint, glass and trim slots, painted through
// the vertex colours), its wheel, its lamps, its shadow and its headlight glare. A vehicle sits
// on the road at y = 0, centred, facing +z.
#include <memory>

#include "engine/render/Mesh.h"
#include "game/resources/TrafficTemplateTable.h"

namespace game {

class VehicleMeshes {
public:
    enum Slot : int { kPaint, kGlass, kTrim };

    static std::shared_ptr<engine::Mesh> Body(const TrafficTemplateRow& row);
    // Turning about x; the tyre in slot 0, the hub in slot 1.
    static std::shared_ptr<engine::Mesh> Wheel(const TrafficTemplateRow& row);
    static std::shared_ptr<engine::Mesh> Lamp();
    static std::shared_ptr<engine::Mesh> Shadow(const TrafficTemplateRow& row);
    // Facing forward, towards whoever is ahead.
    static std::shared_ptr<engine::Mesh> Glare(const TrafficTemplateRow& row);
};

}  // namespace game
