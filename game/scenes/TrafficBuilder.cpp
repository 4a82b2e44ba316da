/*
 * Turns the rows of the traffic table into registered templates and sets up the object that runs
 * the traffic. Build registers the templates, then fills the lists and the spawner on an inactive
 * object and switches it on last. A template's callback runs BuildVehicle, which adds the driver,
 * the physics and the child parts to the root and gives the driver pointers to the parts it works
 * with. Vehicles face +z, their left side is at -x and their wheels touch y = 0.
 */
#include "game/scenes/TrafficBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RoadBlockTable.h"
#include "game/resources/SoundClips.h"
#include "game/resources/TrafficTemplateTable.h"
#include "game/resources/RideSceneTexts.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/traffic/ListTransporters.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/VehicleMeshes.h"
#include "game/scenes/WorldMaterials.h"

namespace game {

namespace {

// Lamps sit this far in from the body's sides, at these heights.
constexpr float kLampInset = 0.35f;
constexpr float kHeadLampHeight = 0.75f;
constexpr float kTailLampHeight = 0.95f;
constexpr float kSignalInset = 0.12f;
// The shadow: a dark patch beside the body, on the side away from the sun.
constexpr float kShadowOffset = 0.45f;
// Slightly above the road, so that the two surfaces don't flicker through each other.
constexpr float kShadowHeight = 0.03f;
constexpr float kShadowScaleX = 1.15f;
constexpr float kGlareAhead = 0.6f;
constexpr float kWheelInset = 0.3f;
// Doppler level of the horns.
constexpr float kDopplerLevel = 0.6f;
// Vehicles longer than this run a third axle.
constexpr float kThirdAxleLength = 15.0f;

engine::Object* AddPart(engine::Object& parent, const char* name, const engine::Vector3& at) {
    engine::Object* part = engine::Object::Create(name);
    // With false the child doesn't keep its world position; the next line places it relative to
    // the parent.
    part->transform().SetParent(&parent.transform(), false);
    part->transform().SetLocalPosition(at);
    return part;
}

void Draw(engine::Object& part, std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<engine::Material>> look) {
    auto* renderer = part.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterials(std::move(look));
}

// A lamp: its emissive glass and its flare.
engine::Object* AddLamp(engine::Object& parent, const char* name, const engine::Vector3& at,
                        const std::shared_ptr<engine::Material>& glass) {
    engine::Object* lamp = AddPart(parent, name, at);
    // Without a material the object is still made, so the driver gets a pointer to it, but it has
    // no mesh and no flare. The flare's colour is read from the glass once, while building.
    if (glass) {
        Draw(*lamp, VehicleMeshes::Lamp(), {glass});
        auto* flare = lamp->AddComponent<engine::LensFlare>();
        flare->color = glass->GetColor(engine::Material::kEmissionColor);
    }
    return lamp;
}

// A signal: one lamp at the front corner and one at the rear corner of a side.
engine::Object* AddSignal(engine::Object& root, const char* name, float x, const TrafficTemplateRow& row,
                          const std::shared_ptr<engine::Material>& glass) {
    engine::Object* signal = AddPart(root, name, {x, 0.0f, 0.0f});
    // The x is 0 because the signal's object already holds the side offset. The lamps are centred
    // 0.02 beyond the body's ends and 0.25 above the head and tail lamps: for a length of 4.5, z
    // is 2.27 in front and -2.27 behind.
    AddLamp(*signal, WorldTexts::kFrontLampPart, {0.0f, kHeadLampHeight + 0.25f, row.length * 0.5f + 0.02f}, glass);
    AddLamp(*signal, WorldTexts::kRearLampPart, {0.0f, kTailLampHeight + 0.25f, -row.length * 0.5f - 0.02f}, glass);
    return signal;
}

}  // namespace

void TrafficBuilder::RegisterTemplates(const WorldMaterials* materials) {
    // Each template keeps the materials (shared) and its meshes for every vehicle it builds.
    auto look = materials ? std::make_shared<const WorldMaterials>(*materials) : nullptr;
    for (const TrafficTemplateRow& row : TrafficTemplateTable::Rows()) {
        // The callback outlives this call. It shares a copy of the materials, so the caller's own
        // may go, but it holds only a reference to the row, so the table's rows must live as long
        // as the templates.
        engine::Templates::Register(row.templatePath,
                                    [&row, look](engine::Object& root) { BuildVehicle(root, row, look.get()); });
    }
}

void TrafficBuilder::BuildVehicle(engine::Object& root, const TrafficTemplateRow& row, const WorldMaterials* materials) {
    // Stands in when no materials are given, so that m can be read below without a check. The
    // parts, the physics and the driver's links are then still made, but nothing is drawn.
    const WorldMaterials none;
    const WorldMaterials& m = materials ? *materials : none;
    root.SetTag(RideTexts::kTrafficTag);
    auto* driver = root.AddComponent<AutoPilot>();
    const float halfWidth = row.width * 0.5f;
    const float halfLength = row.length * 0.5f;
    driver->hornType = row.kind;
    driver->halfWidth = halfWidth;
    driver->frontLength = halfLength;
    driver->wheelRadiusForHighGfx = row.wheelRadius;
    driver->heightAboveGround = row.heightAboveGround;
    driver->raycastDistance = row.raycastDistance;
    driver->hornSoundVolume = row.hornSoundVolume;
    driver->acceleration = row.acceleration;

    // The body the bike hits and the oncoming vehicles' rays pass: moved by its driver.
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->SetSize({row.width, row.height, row.length});
    // Lifts the box by half its height so that it rests on y = 0: a height of 1.5 gives a centre
    // at 0.75 and a span from 0 to 1.5.
    collider->SetCenter({0.0f, row.height * 0.5f, 0.0f});

    engine::Object* bodyPart = AddPart(root, WorldTexts::kBodyPart, {0.0f, 0.0f, 0.0f});
    // Materials are matched to the mesh by slot number, so this order must follow the slots that
    // VehicleMeshes::Body uses: paint, glass, trim.
    if (materials) Draw(*bodyPart, VehicleMeshes::Body(row), {m.carBody, m.carGlass, m.carTrim});
    // For a vehicle 1.8 wide and 4.5 long the lamps sit at x -0.55 and 0.55, at z 2.27 in front
    // and, with the sign turned, -2.27 at the back.
    const float lampX = halfWidth - kLampInset;
    const float front = halfLength + 0.02f;
    driver->leftHeadLight = AddLamp(root, WorldTexts::kLeftHeadLightPart, {-lampX, kHeadLampHeight, front}, m.headLamp);
    driver->rightHeadLight = AddLamp(root, WorldTexts::kRightHeadLightPart, {lampX, kHeadLampHeight, front}, m.headLamp);
    driver->leftStopLight = AddLamp(root, WorldTexts::kLeftStopLightPart, {-lampX, kTailLampHeight, -front}, m.tailLamp);
    driver->rightStopLight = AddLamp(root, WorldTexts::kRightStopLightPart, {lampX, kTailLampHeight, -front}, m.tailLamp);
    const float signalX = halfWidth - kSignalInset;
    driver->leftSignal = AddSignal(root, WorldTexts::kLeftSignalPart, -signalX, row, m.signalLamp);
    driver->rightSignal = AddSignal(root, WorldTexts::kRightSignalPart, signalX, row, m.signalLamp);

    engine::Object* shadow = AddPart(root, WorldTexts::kShadowPart, {kShadowOffset, kShadowHeight, 0.0f});
    // Widens a mesh that is already 1.08 times the body's width. A width of 1.8 gives about 2.24,
    // and the shift of 0.45 moves it to about -0.67 to 1.57, so it shows on the right, where the
    // body ends at 0.9.
    shadow->transform().SetLocalScale({kShadowScaleX, 1.0f, 1.0f});
    if (materials) Draw(*shadow, VehicleMeshes::Shadow(row), {m.shadow});
    driver->shadow = shadow;
    engine::Object* glare = AddPart(root, WorldTexts::kGlarePart, {0.0f, kHeadLampHeight, halfLength + kGlareAhead});
    if (materials) Draw(*glare, VehicleMeshes::Glare(row), {m.glare});
    driver->light = glare;

    engine::Object* horn = AddPart(root, WorldTexts::kHornPart, {0.0f, row.heightAboveGround, halfLength});
    // This source gets no clip here; the horn clips are in the spawner's hornClips list, set in
    // Build.
    driver->hornSound = horn->AddComponent<engine::AudioSource>();

    const float wheelX = halfWidth - kWheelInset;
    const float frontAxle = halfLength - row.axleInset;
    // The axles are mirrored about the middle, so one inset in the row serves both ends.
    const float rearAxle = -frontAxle;
    std::vector<float> axles = {frontAxle, rearAxle};
    const std::shared_ptr<engine::Mesh> wheelMesh = materials ? VehicleMeshes::Wheel(row) : nullptr;
    // The extra axle goes ahead of the rear one by 2.2 wheel radii, which leaves a gap of 0.2
    // radii between the tyres: with a radius of 0.5 it is 1.1 ahead and the gap is 0.1. A length
    // of exactly 15 still gets two axles.
    if (row.length > kThirdAxleLength) axles.push_back(rearAxle + row.wheelRadius * 2.2f);
    for (const float axle : axles) {
        // The driver's list is filled left wheel before right, front axle first, then the rear one
        // and then the third. The wheel's centre is one radius up, so the tyre touches y = 0, and
        // one mesh serves all the wheels of this vehicle.
        for (const float x : {-wheelX, wheelX}) {
            engine::Object* wheel = AddPart(root, WorldTexts::kWheelPart, {x, row.wheelRadius, axle});
            if (materials) Draw(*wheel, wheelMesh, {m.tyre, m.carTrim});
            driver->wheelsForHighGfx.emplace_back(&wheel->transform());
        }
    }
}

TransportCorporation* TrafficBuilder::Build(Location location, const WorldMaterials* materials) {
    // Comes first, so that the templates are registered before the traffic object becomes active.
    RegisterTemplates(materials);
    engine::Object* traffic = engine::Object::Create(RideSceneTexts::kTrafficObject);
    // Kept inactive while the components are added and filled, so that they start with complete
    // lists when it is switched on at the end.
    traffic->SetActive(false);
    auto* list = traffic->AddComponent<ListTransporters>();
    list->trafficTemplatesHighGfx = TrafficTemplateTable::PoolPaths();
    list->trafficSegmentTypes = RoadBlockTable::ForLocation(location);
    auto* spawner = traffic->AddComponent<TransportCorporation>();
    spawner->dopplerLevel = kDopplerLevel;
    spawner->hornClips = {engine::AudioClip::Make(SoundClips::kCarHorn1.name, SoundClips::kCarHorn1.seconds),
                          engine::AudioClip::Make(SoundClips::kBusHorn1.name, SoundClips::kBusHorn1.seconds),
                          engine::AudioClip::Make(SoundClips::kTruckHorn1.name, SoundClips::kTruckHorn1.seconds)};
    traffic->SetActive(true);
    return spawner;
}

}  // namespace game
