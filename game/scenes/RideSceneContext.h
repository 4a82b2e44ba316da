#pragma once
// What the builders of one ride scene share while the scene is built: which ride scene it is,
// and the objects that earlier parts made for later ones (null until the part that makes them
// has run). A part that needs another part's object takes it from here, never by finding it.
#include <memory>
#include <vector>

#include "game/resources/GameTypes.h"
#include "game/scenes/RideControlsBuilder.h"

namespace engine {
class Object;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

struct WorldMaterials;

struct RideSceneContext {
    RideSceneContext(engine::Scene& scene_, Location location_, bool night_)
        : scene(scene_), location(location_), night(night_) {}

    engine::Scene& scene;
    Location location;
    // The night scene; noon and evening share the day scene, and the time of day within it is
    // RideSettings::timeOfDay, read when the ride starts.
    bool night;

    // BuildRideCameras
    engine::Object* mainCamera = nullptr;
    engine::Object* skyCamera = nullptr;
    // BuildLights
    engine::Object* mainLight = nullptr;
    engine::Object* skyLight = nullptr;
    // Only the city has street lights; the ride flow switches them with the time of day.
    std::vector<engine::Object*> streetLights;
    // BuildClimate: the world's shared materials, which the road and the traffic draw with.
    std::shared_ptr<const WorldMaterials> worldMaterials;
    // BuildRoad, BuildTraffic, BuildWeather
    engine::Object* road = nullptr;
    engine::Object* traffic = nullptr;
    engine::Object* weather = nullptr;
    engine::Object* wind = nullptr;
    // BuildHud: the display's canvas, and the area of it where the on-screen ride controls go.
    engine::Object* hudCanvas = nullptr;
    engine::RectTransform* controlArea = nullptr;
    // The on-screen controls in it: their layouts, which the flow's settings part shows.
    RideControls controls;
    // BuildRideRules, BuildRideFlow
    engine::Object* rules = nullptr;
    engine::Object* flow = nullptr;
};

}  // namespace game
