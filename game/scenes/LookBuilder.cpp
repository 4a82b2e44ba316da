/*
 * Assembles a location's look: a sky drawn by its own camera, two lights split by layer, and the
 * components that change climate, materials and road. Build fills a switched-off object and turns
 * it on last; BuildTrack adopts the scene's cameras and lights or makes its own. The components
 * are given the same material objects the world is drawn with, so a colour they change shows
 * wherever that material is used. The sky layer bit is what keeps sky and world apart, in the
 * cameras and the lights alike.
 */
#include "game/scenes/LookBuilder.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/resources/ClimateTable.h"
#include "game/resources/LocationPaletteTable.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/look/SetRoadTexture.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/ride/cameras/WobbleCamera.h"
#include "game/scenes/WorldMaterials.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

// Lower depths draw first, so a main camera at 0 or above draws over the sky.
constexpr float kSkyCameraDepth = -1.0f;
// Must stay beyond the sun's distance, or the disc would be clipped away.
constexpr float kSkyCameraFar = 3000.0f;
// The sun's disc sits this far out on the sky's back (the light's forward points away from it).
constexpr float kSunDistance = 1500.0f;
// Seen from 1500 away, 160 across covers about 6 degrees of the view.
constexpr float kSunSize = 160.0f;
// The pines frost over by day and turn lilac in the evening.
constexpr engine::Color kFrostDay = engine::Color::Hex(0xE8F0F0);
constexpr engine::Color kFrostEvening = engine::Color::Hex(0xC8B0C8);

engine::Object* Child(engine::Object& parent, const char* name) {
    engine::Object* child = engine::Object::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    return child;
}

// The scene's object when it has one, else one of the look's own.
engine::Object* Adopt(engine::Object* existing, engine::Object& look, const char* name) {
    // The child is created only when there is nothing to adopt, so no spare object is left in the
    // scene.
    return existing ? existing : Child(look, name);
}

template <class T>
T* Ensure(engine::Object& object) {
    // An adopted object may already carry the component, and a second one would compete with it. A
    // found component keeps whatever settings the caller does not overwrite.
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

void BuildTrack(engine::Object& look, TrackSpecifics& track, const WorldMaterials& materials, const LookObjects& scene) {
    engine::Object* cameraObject = Adopt(scene.skyCamera, look, RideSceneTexts::kSkyCameraObject);
    auto* camera = Ensure<engine::Camera>(*cameraObject);
    camera->depth = kSkyCameraDepth;
    camera->farClipPlane = kSkyCameraFar;
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    // Layer n is bit n of the mask: layer 3, say, would be 1 << 3 = 8. With this one bit set, the
    // camera sees the sky's objects and nothing of the world.
    camera->cullingMask = 1 << LookBuilder::kSkyLayer;
    track.skyCamera = camera;
    if (scene.mainCamera) {
        if (auto* main = scene.mainCamera->GetComponent<engine::Camera>()) {
            // Clears the sky's bit and leaves the camera's other layers as they were.
            main->cullingMask &= ~(1 << LookBuilder::kSkyLayer);
            // The sky camera has already painted the frame, so the main camera may clear depth
            // only; clearing colour as well would wipe the sky out.
            main->clearFlags = engine::CameraClearFlags::Depth;
        }
        // The wobble is optional; where there is one, it is told of the sky camera.
        if (auto* shake = scene.mainCamera->GetComponent<WobbleCamera>()) shake->skyCamera = camera;
    }

    engine::Object* sky = Child(look, WorldTexts::kSkyObject);
    sky->SetLayer(LookBuilder::kSkyLayer);
    engine::Object* sun = Child(*sky, WorldTexts::kSunObject);
    // The layer is set on the sun itself and not just on its parent, since the disc is what gets
    // drawn; on another layer the main camera would show it.
    sun->SetLayer(LookBuilder::kSkyLayer);
    sun->transform().SetLocalPosition({0.0f, 0.0f, -kSunDistance});
    // The disc faces the sky camera at the sky's centre.
    sun->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* disc = sun->AddComponent<engine::MeshRenderer>();
    disc->mesh = engine::MeshFactory::Quad(kSunSize, kSunSize);
    // Additive drawing lets the glow brighten the sky behind it, and the black parts of its
    // texture add nothing.
    auto sunMaterial = std::make_shared<engine::Material>(engine::Shader::Additive(), "sun");
    sunMaterial->SetColorValue(engine::Color::Hex(0xFFF0C8));
    sunMaterial->SetMainTexture(materials.glow);
    disc->SetSharedMaterial(sunMaterial);
    track.skyObject = &sky->transform();

    auto* skyLight = Ensure<engine::Light>(*Adopt(scene.skyLight, look, RideSceneTexts::kSkyLightObject));
    skyLight->cullingMask = 1 << LookBuilder::kSkyLayer;
    track.skyLight = skyLight;

    auto* mainLight = Ensure<engine::Light>(*Adopt(scene.mainLight, look, RideTexts::kMainLightName));
    // The exact complement of the sky light's mask, so an object is lit by one of the two lights
    // and not by both.
    mainLight->cullingMask = ~(1 << LookBuilder::kSkyLayer);
    track.directionalLight = mainLight;

    track.skyMaterial = materials.sky;
    // A global setting, and the same material object the track holds, so painting that material
    // later changes the sky on screen with no need to set it again.
    engine::RenderSettings::skybox = materials.sky;
}

// Until the ride applies its climate, the sky shows the location's climate of the chosen time.
void PaintFirstSky(Location location, const WorldMaterials& materials) {
    const std::vector<Climate> climates = ClimateTable::ForLocation(location);
    // The time of day is used directly as an index, so the table's climates must stand in the
    // order of the times. A negative value would turn into a huge index and fail the size check
    // below, which leaves the sky unpainted.
    const auto time = static_cast<std::size_t>(RideSettings::timeOfDay);
    if (materials.sky && time < climates.size()) ClimateControl::PaintSky(*materials.sky, climates[time]);
}

}  // namespace

ClimateControl* LookBuilder::Build(Location location, const WorldMaterials& materials, const LookObjects& scene) {
    const LocationPalette& palette = LocationPaletteTable::For(location);
    engine::Object* look = engine::Object::Create(WorldTexts::kLookObject);
    // Off while the components are added and filled, so that nothing that runs on activation meets
    // half-set fields.
    look->SetActive(false);

    auto* track = look->AddComponent<TrackSpecifics>();
    BuildTrack(*look, *track, materials, scene);
    PaintFirstSky(location, materials);

    auto* climate = look->AddComponent<ClimateControl>();
    // All four locations' climates are filled in whichever one is built; the palette, the first
    // sky and the road set are what depend on `location`.
    climate->highwayWeatherList = ClimateTable::ForLocation(Location::Highway);
    climate->desertWeatherList = ClimateTable::ForLocation(Location::Desert);
    climate->cityWeatherList = ClimateTable::ForLocation(Location::City);
    climate->snowWeatherList = ClimateTable::ForLocation(Location::Snow);
    climate->skyboxLightings = ClimateTable::LightingPresets();
    climate->affectedMaterialsCars = {materials.carBody, materials.carGlass, materials.carTrim};
    climate->affectedMaterialsDiffuse = {materials.rock, materials.concrete};
    climate->affectedMaterialsCommon = {materials.barrier, materials.sign, materials.trunk};
    climate->affectedMaterialsForHighway = {materials.foliage};
    climate->affectedMaterialsForDesert = {materials.foliage};
    // The ground joins the common group for the city alone: for desert, highway and snow it is
    // given below with a noon and a late colour of its own.
    climate->affectedMaterialsForCity = {materials.foliage, materials.ground};
    // The palette is that of the location being built, so the desert, highway and snow fields all
    // receive the same two ground colours, and they suit just the location in use.
    climate->affectedMaterialsDesert = {
        {materials.ground, engine::Material::kColor, palette.groundNoon, palette.groundLate}};
    climate->affectedMaterialsSnow = {{materials.foliage, engine::Material::kColor, kFrostDay, kFrostEvening}};
    climate->cityDayMaterial = {materials.facade};
    climate->cityDayTexture = {materials.facadeDay};
    climate->cityEveningTexture = {materials.facadeLit};
    climate->cityDayShader = &engine::Shader::Lit();
    // Unlit ignores the scene's lights, so the lit windows keep their brightness in the evening
    // and the tint below sets their tone.
    climate->cityEveningShader = &engine::Shader::Unlit();
    climate->cityEveningColor = palette.eveningTint;
    climate->highwayMaterial = materials.ground;
    climate->highwayColor = {palette.groundNoon, palette.groundLate};
    climate->snowMaterial = materials.ground;
    climate->snowColor = {palette.groundNoon, palette.groundLate};

    auto* road = look->AddComponent<SetRoadTexture>();
    // Filled by position: day, night, one-way, two-way. All four are textures, so a swapped pair
    // could go unnoticed until seen on the road.
    const RoadTextureSet set{materials.roadDay, materials.roadNight, materials.roadOneWay, materials.roadTwoWay};
    switch (location) {
        case Location::Desert: road->desertRoad = set; break;
        case Location::Highway: road->highwayRoad = set; break;
        case Location::City: road->cityRoad = set; break;
        // Snow takes no road set here, so the textures gathered above go unused for it.
        case Location::Snow: break;
    }
    // Comes after the last field is set; anything added to the look belongs above this line.
    look->SetActive(true);
    return climate;
}

}  // namespace game
