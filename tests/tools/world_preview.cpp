// Rides through a location's world offscreen and writes the last frame as a PNG: the road, the
// traffic and the look of a location at a time of day, seen from behind a stand-in bike.
//   world_preview LOCATION TIME DIRECTION OUT.png [FRAMES]
// PREVIEW_BIKE_X: the bike's x; PREVIEW_LIFT: the camera higher and further back by this;
// PREVIEW_TUNNEL=D: ride to the first tunnel and stand D past its entry (negative: before it).
// LOCATION 0 highway, 1 desert, 2 city, 3 snow; TIME 0 noon, 1 evening, 2 night; DIRECTION 0
// one-way, 1 two-way.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <string>

#include "engine/backend/PlatformRun.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/RideLookup.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/look/SetRoadTexture.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/scenes/RideWorldBuilder.h"
#include "game/state/RideSettings.h"

namespace {

using namespace game;

constexpr float kBikeSpeed = 32.0f;

// Plays the rules' first-frame part and the bike's riding: chooses the road block, applies the
// look, rides straight on and keeps the camera behind the bike.
class PreviewRider : public engine::Component {
public:
    float x = 2.2f;
    // Raises the camera (and backs it off) for a wider look.
    float lift = 0.0f;
    std::optional<float> tunnelStop;
    engine::Ref<engine::Camera> camera;

protected:
    int ExecutionOrder() const override { return -200; }
    void Awake() override {
        const bool twoWay = RideSettings::trafficDirection == TrafficDirection::TwoWay;
        const bool city = RideSettings::location == Location::City;
        TransportCorporation::GetInstance()->SelectRoadBlock(
            city ? (twoWay ? RideTexts::kRoadBlockCityTwoWay : RideTexts::kRoadBlockCityOneWay)
                 : (twoWay ? RideTexts::kRoadBlockTwoWay : RideTexts::kRoadBlockOneWay));
    }
    void Start() override {
        ClimateControl::GetInstance()->ApplyClimate();
        if (SetRoadTexture::instance) SetRoadTexture::instance->ApplyRoadTexture();
        TransportCorporation::GetInstance()->continuousSpawn = true;
    }
    void Update() override {
        engine::Vector3 p = transform().position();
        p.x = x;
        // A fixed distance a frame, however long the offscreen frames take to draw; to a tunnel
        // fast, then standing at the given distance past its entry.
        float step = kBikeSpeed / 60.0f;
        if (tunnelStop) {
            const PathOrganizer* road = ExistingInstance<PathOrganizer>();
            const bool tracked = road && road->hasTunnelAhead;
            const float stopAt = tracked ? road->tunnelCenterZ - road->tunnelHalfLength + *tunnelStop : 1e9f;
            step = p.z >= stopAt ? 0.0f : std::min(2.0f, stopAt - p.z);
            if (!tracked) step = 2.0f;
        }
        p.z += step;
        transform().SetPosition(p);
        if (engine::Camera* c = camera.Get()) {
            c->transform().SetPosition({p.x - 0.6f, 3.4f + lift, p.z - 8.5f - lift});
            c->transform().LookAt({p.x, 1.6f, p.z + 14.0f});
            if (auto* track = engine::Object::FindFirstObjectOfType<TrackSpecifics>(); track && track->skyCamera) {
                track->skyCamera->transform().SetRotation(c->transform().rotation());
            }
        }
    }
};

void BuildPreview(engine::Scene&) {
    RideWorldBuilder::Build(RideSettings::location);

    engine::Object* bikeObject = engine::Object::Create("Bike");
    bikeObject->SetTag(RideTexts::kPlayerTag);
    auto* bike = bikeObject->AddComponent<BikeController>();
    bike->SetEnabled(false);
    bike->maxSpeed = 60.0f;
    auto* body = bikeObject->AddComponent<engine::MeshRenderer>();
    body->mesh = engine::MeshFactory::Box({0.8f, 1.3f, 2.2f});
    auto paint = std::make_shared<engine::Material>(engine::Shader::Lit(), "bike");
    paint->SetColorValue(engine::Color::Hex(0x202024));
    body->SetSharedMaterial(paint);

    engine::Object* cameraObject = engine::Object::Create("MainCamera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->farClipPlane = 200.0f;
    camera->cullingMask = ~(1 << 14);
    auto* rider = bikeObject->AddComponent<PreviewRider>();
    rider->camera = camera;
    if (const char* bx = std::getenv("PREVIEW_BIKE_X")) rider->x = std::strtof(bx, nullptr);
    if (const char* lift = std::getenv("PREVIEW_LIFT")) rider->lift = std::strtof(lift, nullptr);
    if (const char* stop = std::getenv("PREVIEW_TUNNEL")) rider->tunnelStop = std::strtof(stop, nullptr);
    // The bike's headlight.
    engine::Object* lamp = engine::Object::Create("Headlight");
    lamp->transform().SetParent(&bikeObject->transform(), false);
    lamp->transform().SetLocalPosition({0.0f, 1.2f, 1.2f});
    lamp->transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->range = 60.0f;
    light->spotAngle = 50.0f;
    light->intensity = RideSettings::timeOfDay == TimeOfDay::Noon ? 0.0f : 2.5f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s LOCATION TIME DIRECTION OUT.png [FRAMES]\n", argv[0]);
        return 2;
    }
    RideSettings::location = static_cast<Location>(std::atoi(argv[1]));
    RideSettings::timeOfDay = static_cast<TimeOfDay>(std::atoi(argv[2]));
    RideSettings::trafficDirection = static_cast<TrafficDirection>(std::atoi(argv[3]));
    engine::SceneManager::RegisterScene("WorldPreview", 0, BuildPreview);
    engine::SceneManager::LoadScene("WorldPreview");
    engine::RunOptions options;
    options.screenshotPath = argv[4];
    options.frames = argc > 5 ? std::atoi(argv[5]) : 240;
    const engine::RunOutcome outcome = engine::PlatformRun::Run(options);
    if (!outcome.ok) std::fprintf(stderr, "%s\n", outcome.error.c_str());
    if (const PathOrganizer* road = ExistingInstance<PathOrganizer>(); road && road->bike) {
        std::printf("bike at z %.1f; tunnel %s, centre %.1f\n", road->bike->GetPositionZ(),
                    road->hasTunnelAhead ? "tracked" : "not tracked", road->tunnelCenterZ);
    }
    return outcome.ok ? 0 : 1;
}
