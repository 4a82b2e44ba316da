#pragma once
// The shared materials and code-made textures of one ride scene's world: the road's day and
// night surfaces with their one-way and two-way markings, the scenery of the location, the sky,
// and the traffic's paint, glass and lamps. The road, traffic and look builders draw with them,
// and the location look recolours them by climate.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/resources/GameTypes.h"

namespace game {

struct WorldMaterials {
    std::shared_ptr<engine::Material> roadDay;
    std::shared_ptr<engine::Material> roadNight;
    std::shared_ptr<engine::Texture> roadOneWay;
    std::shared_ptr<engine::Texture> roadTwoWay;
    // Grass, sand, snow or pavement beside the road.
    std::shared_ptr<engine::Material> ground;
    // Guard rails, posts and kerbs; bridges, walls and gantries; signs.
    std::shared_ptr<engine::Material> barrier;
    std::shared_ptr<engine::Material> concrete;
    std::shared_ptr<engine::Material> sign;
    // Trees, cacti or pines; trunks; rock and mountains.
    std::shared_ptr<engine::Material> foliage;
    std::shared_ptr<engine::Material> trunk;
    std::shared_ptr<engine::Material> rock;
    // City buildings: their facade by day and with lit windows.
    std::shared_ptr<engine::Material> facade;
    std::shared_ptr<engine::Texture> facadeDay;
    std::shared_ptr<engine::Texture> facadeLit;
    // Lamp heads and the tunnel's light strips.
    std::shared_ptr<engine::Material> lampGlow;
    std::shared_ptr<engine::Material> sky;
    // Traffic: paint comes in the vertex colours, so one body material serves every vehicle.
    std::shared_ptr<engine::Material> carBody;
    std::shared_ptr<engine::Material> carGlass;
    std::shared_ptr<engine::Material> carTrim;
    std::shared_ptr<engine::Material> tyre;
    std::shared_ptr<engine::Material> headLamp;
    std::shared_ptr<engine::Material> tailLamp;
    std::shared_ptr<engine::Material> signalLamp;
    std::shared_ptr<engine::Material> shadow;
    std::shared_ptr<engine::Material> glare;
    std::shared_ptr<engine::Texture> glow;

    // The set for a location. The city's facades start with their night look.
    static WorldMaterials Make(Location location);
};

}  // namespace game
