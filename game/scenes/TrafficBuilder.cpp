#include "game/scenes/TrafficBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RoadBlockTable.h"
#include "game/resources/SoundClips.h"
#include "game/resources/TrafficTemplateTable.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/AutoPilot.h"
#include "game/ride/ListTransporters.h"
#include "game/ride/TransportCorporation.h"

namespace game {

namespace {

// Lamps sit this far in from the body's sides, at these heights.
constexpr float kLampInset = 0.35f;
constexpr float kHeadLampHeight = 0.75f;
constexpr float kTailLampHeight = 0.95f;
constexpr float kSignalInset = 0.12f;
// The shadow: a dark patch beside the body, on the side away from the sun.
constexpr float kShadowOffset = 0.45f;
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
    part->transform().SetParent(&parent.transform(), false);
    part->transform().SetLocalPosition(at);
    return part;
}

// A signal: one lamp at the front corner and one at the rear corner of a side.
engine::Object* AddSignal(engine::Object& root, const char* name, float x, const TrafficTemplateRow& row) {
    engine::Object* signal = AddPart(root, name, {x, 0.0f, 0.0f});
    AddPart(*signal, WorldTexts::kFrontLampPart, {0.0f, kHeadLampHeight, row.length * 0.5f});
    AddPart(*signal, WorldTexts::kRearLampPart, {0.0f, kTailLampHeight, -row.length * 0.5f});
    return signal;
}

}  // namespace

void TrafficBuilder::RegisterTemplates() {
    for (const TrafficTemplateRow& row : TrafficTemplateTable::Rows()) {
        engine::Templates::Register(row.templatePath, [&row](engine::Object& root) { BuildVehicle(root, row); });
    }
}

void TrafficBuilder::BuildVehicle(engine::Object& root, const TrafficTemplateRow& row) {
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
    body->isKinematic = true;
    body->useGravity = false;
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = {row.width, row.height, row.length};
    collider->center = {0.0f, row.height * 0.5f, 0.0f};

    AddPart(root, WorldTexts::kBodyPart, {0.0f, 0.0f, 0.0f});
    const float lampX = halfWidth - kLampInset;
    driver->leftHeadLight = AddPart(root, WorldTexts::kLeftHeadLightPart, {-lampX, kHeadLampHeight, halfLength});
    driver->rightHeadLight = AddPart(root, WorldTexts::kRightHeadLightPart, {lampX, kHeadLampHeight, halfLength});
    driver->leftStopLight = AddPart(root, WorldTexts::kLeftStopLightPart, {-lampX, kTailLampHeight, -halfLength});
    driver->rightStopLight = AddPart(root, WorldTexts::kRightStopLightPart, {lampX, kTailLampHeight, -halfLength});
    const float signalX = halfWidth - kSignalInset;
    driver->leftSignal = AddSignal(root, WorldTexts::kLeftSignalPart, -signalX, row);
    driver->rightSignal = AddSignal(root, WorldTexts::kRightSignalPart, signalX, row);

    engine::Object* shadow = AddPart(root, WorldTexts::kShadowPart, {kShadowOffset, kShadowHeight, 0.0f});
    shadow->transform().SetLocalScale({kShadowScaleX, 1.0f, 1.0f});
    driver->shadow = shadow;
    driver->light = AddPart(root, WorldTexts::kGlarePart, {0.0f, kHeadLampHeight, halfLength + kGlareAhead});

    engine::Object* horn = AddPart(root, WorldTexts::kHornPart, {0.0f, row.heightAboveGround, halfLength});
    driver->hornSound = horn->AddComponent<engine::AudioSource>();

    const float wheelX = halfWidth - kWheelInset;
    const float frontAxle = halfLength - row.axleInset;
    const float rearAxle = -frontAxle;
    std::vector<float> axles = {frontAxle, rearAxle};
    if (row.length > kThirdAxleLength) axles.push_back(rearAxle + row.wheelRadius * 2.2f);
    for (const float axle : axles) {
        for (const float x : {-wheelX, wheelX}) {
            engine::Object* wheel = AddPart(root, WorldTexts::kWheelPart, {x, row.wheelRadius, axle});
            driver->wheelsForHighGfx.emplace_back(&wheel->transform());
        }
    }
}

TransportCorporation* TrafficBuilder::Build(Location location) {
    RegisterTemplates();
    engine::Object* traffic = engine::Object::Create(WorldTexts::kTrafficObject);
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
