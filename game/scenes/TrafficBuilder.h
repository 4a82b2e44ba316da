#pragma once
// Builds the ride's traffic: the vehicle templates (a driver with its lights, signals, shadow,
// glare, horn and wheels, sized and painted as its row says), the scene's template and road-block
// lists, and the spawner.
#include "game/resources/GameTypes.h"

namespace engine { class Object; }

namespace game {

class TransportCorporation;
struct TrafficTemplateRow;
struct WorldMaterials;

class TrafficBuilder {
public:
    // Registers one template per row of the traffic table (safe to call again); given the
    // world's materials, the vehicles are drawn with them.
    static void RegisterTemplates(const WorldMaterials* materials = nullptr);
    // Fills a template's root object.
    static void BuildVehicle(engine::Object& root, const TrafficTemplateRow& row,
                             const WorldMaterials* materials = nullptr);
    // The location's road blocks and the pool's templates, and the spawner with its horns.
    static TransportCorporation* Build(Location location, const WorldMaterials* materials = nullptr);
};

}  // namespace game
