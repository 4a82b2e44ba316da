/*
 * Puts a whole ride scene together in code and moves it on by fixed frames. BuildBikeRig creates
 * the catalogue, the sun and the main camera first, then hangs the parts on a bike root that stays
 * inactive until the last step, and returns a BikeRig of pointers to what it made. BikeRigOptions
 * picks the model and the upgrades and can leave out the cameras or the rider. Step and
 * StepSeconds are static because they run the one shared engine, so they move the bike and the
 * vehicles from AddVehicle together.
 */
#pragma once
// A bike on an empty road, built the way the ride scene builds it (every value set before the
// bike wakes up): the catalogue, the input state, the bike with its body, anchors, lights, rider
// and renders, the main camera with its shake, and a frame clock. The tests of the riding model,
// its collisions, the cameras and the input share it, and so does the bike's benchmark.
#include <functional>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/state/BikeCatalogue.h"
#include "game/resources/BikeModels.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/ride/traffic/AutoPilot.h"
#include "game/ride/bike/BikeBody.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/cameras/WobbleCamera.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"

namespace testsupport {

inline constexpr float kFrame = 1.0f / 60.0f;

struct BikeRigOptions {
    // Expected to be zero or more: it is cast to an unsigned type before the modulo picks a model
    // row.
    int bikeIndex = 0;
    int upgrades = 0;
    // Without the cameras the rig's camera, wobble, follow, tpPart and fpPart stay null; without
    // the rider, its rider and hips do.
    bool withCameras = true;
    bool withRider = true;
    // Values the scene sets on the bike beyond its model's, before it wakes up.
    std::function<void(game::BikeController&)> sceneValues = nullptr;
};

// The rig deletes nothing, and a copy points at the same objects. A test that resets the engine
// has to build a new rig, as the old pointers belong to the scene before.
struct BikeRig {
    game::BikeManager* catalogue = nullptr;
    game::BikeController* bike = nullptr;
    game::FollowCamera* follow = nullptr;
    game::WobbleCamera* wobble = nullptr;
    game::AnimationToRagdoll* rider = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
    engine::Light* headlight = nullptr;
    engine::Object* tailLight = nullptr;
    engine::Object* trigger = nullptr;
    engine::EngineSound* voice = nullptr;
    engine::Transform* hips = nullptr;
    engine::Object* tpRender = nullptr;
    engine::Object* fpRender = nullptr;
    engine::Object* tpPart = nullptr;
    engine::Object* fpPart = nullptr;

    game::GameInput& input() const { return *game::GameInput::GetInstance(); }

    static void Step(int frames = 1) { engine::HeadlessDriver::RunFrames(frames, kFrame); }
    // Rounds to the nearest frame: a quotient that comes out a hair under 30 would be cut to 29 by
    // the cast alone.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A traffic vehicle at (x, z), driving at speed (world units per second), with a solid box
    // on a kinematic body as traffic has.
    static game::AutoPilot* AddVehicle(float x, float z, float speed, bool opposite = false) {
        engine::Object* car = engine::Object::Create("Car");
        // Kept inactive until the components are on and the car is in its place, so that it wakes
        // up whole.
        car->SetActive(false);
        car->SetTag(game::RideTexts::kTrafficTag);
        auto* pilot = car->AddComponent<game::AutoPilot>();
        pilot->halfWidth = 0.9f;
        pilot->frontLength = 2.2f;
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        auto* box = car->AddComponent<engine::BoxCollider>();
        box->SetSize({2.0f * pilot->halfWidth, 1.5f, 2.0f * pilot->frontLength});
        // Half of the 1.5 height, so the box stands on the ground at y 0.
        box->SetCenter({0.0f, 0.75f, 0.0f});
        car->transform().SetPosition({x, 0.0f, z});
        car->SetActive(true);
        // Driving as a spawn leaves it: the driver's wake-up has set its own starting values.
        pilot->curSpeed = pilot->cruiseSpeed = speed;
        pilot->isOnOppositeLane = opposite;
        pilot->isActive = true;
        return pilot;
    }
};

// Runs no frame itself: the bike is awake on return, but its first frame comes with the caller's
// first Step.
inline BikeRig BuildBikeRig(const BikeRigOptions& options = {}) {
    BikeRig rig;
    engine::Object* shop = engine::Object::Create("Catalogue");
    rig.catalogue = shop->AddComponent<game::BikeManager>();
    game::BikeCatalogue::AddBikes(*shop, *rig.catalogue);
    for (auto& entry : rig.catalogue->motorProperties) {
        entry->powerUpgradeCur = options.upgrades;
        entry->handlingUpgradeCur = options.upgrades;
        entry->brakingUpgradeCur = options.upgrades;
    }
    game::RideSettings::selectedBikeIndex = options.bikeIndex;
    game::SoundController::GetInstance()->SetEffectsMuted(false);
    game::GameInput::GetInstance();

    // The bike is handed no pointer to the sun or to the main camera; the shared name and the tag
    // are what they can be found by.
    engine::Object* sunObj = engine::Object::Create(game::RideTexts::kMainLightName);
    rig.sun = sunObj->AddComponent<engine::Light>();
    rig.sun->color = engine::Color::Hex(0xFFF2D8);

    if (options.withCameras) {
        engine::Object* cam = engine::Object::Create("MainCamera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        rig.camera = cam->AddComponent<engine::Camera>();
        rig.wobble = cam->AddComponent<game::WobbleCamera>();
    }

    engine::Object* root = engine::Object::Create("Bike");
    root->SetActive(false);
    root->SetTag(game::RideTexts::kPlayerTag);
    root->SetLayer(game::kBikeBodyLayer);
    rig.bike = root->AddComponent<game::BikeController>();
    const auto& rows = game::BikeModels::Rows();
    const game::BikeModelRow& model = rows[static_cast<std::size_t>(options.bikeIndex) % rows.size()];
    rig.voice = root->AddComponent<engine::EngineSound>();
    rig.bike->engineSoundComponent = rig.voice;
    // The model's values go in first, so that sceneValues, called just before the wake-up, can
    // override them.
    rig.bike->ApplyModel(model);
    rig.trigger = game::BikeBody::Build(*rig.bike);

    // Parents the new object before the caller adds a component to it, so lights and the rider are
    // put on objects already under the inactive root.
    auto child = [root](const char* name, engine::Vector3 local) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetParent(&root->transform(), false);
        o->transform().SetLocalPosition(local);
        return o;
    };
    rig.bike->wheeliePos = &child("WheeliePos", model.chassis->rearWheelContact)->transform();
    rig.tpRender = child("RiderModel", {0.0f, 0.9f, 0.0f});
    rig.fpRender = child("Handlebar", {0.0f, 1.0f, 0.6f});
    rig.bike->thirdPersonRenders = {rig.tpRender};
    rig.bike->firstPersonRenders = {rig.fpRender};

    engine::Object* spot = child("Headlight", model.chassis->headlightPosition);
    rig.headlight = spot->AddComponent<engine::Light>();
    rig.headlight->type = engine::LightType::Spot;
    // The bike gets the object, which is switched on and off, while rig.headlight is the light on
    // that same object, where the tests read angle, range and intensity.
    rig.bike->lights.spotLight = spot;
    rig.tailLight = child("TailLight", model.chassis->tailLightPosition);
    rig.bike->lights.tailLight = rig.tailLight;

    if (options.withRider) {
        engine::Object* riderObj = child("Rider", {0.0f, 0.5f, 0.0f});
        rig.rider = riderObj->AddComponent<game::AnimationToRagdoll>();
        engine::Object* hipsObj = engine::Object::Create("Hips");
        hipsObj->transform().SetParent(&riderObj->transform(), false);
        rig.hips = &hipsObj->transform();
        rig.rider->ragdollHips = rig.hips;
        rig.bike->ragdoll = rig.rider;
    }

    // The second half of the camera setup: the follow camera sits on the bike's root and its
    // anchors are children of it, so it has to wait until the root exists.
    if (options.withCameras) {
        rig.follow = root->AddComponent<game::FollowCamera>();
        rig.follow->bike = rig.bike;
        engine::Object* tp = child("TpAnchor", model.chassis->thirdPersonAnchor);
        tp->transform().SetLocalEulerAngles({model.chassis->thirdPersonPitch, 0.0f, 0.0f});
        engine::Object* fp = child("FpAnchor", model.chassis->firstPersonAnchor);
        fp->transform().SetLocalEulerAngles({model.chassis->firstPersonPitch, 0.0f, 0.0f});
        rig.follow->tpCamera = &tp->transform();
        rig.follow->fpCamera = &fp->transform();
        rig.tpPart = child("Mirrors", {0.0f, 1.1f, 0.5f});
        rig.fpPart = child("Dashboard", {0.0f, 1.05f, 0.55f});
        rig.follow->tpParts = {rig.tpPart};
        rig.follow->fpParts = {rig.fpPart};
        rig.follow->mainCameraTransform = &rig.wobble->transform();
    }
    if (options.sceneValues) options.sceneValues(*rig.bike);
    // What was put on the root wakes up here. A value that the wake-up reads has to be set before
    // this line, which is what sceneValues is for.
    root->SetActive(true);
    return rig;
}

}  // namespace testsupport
