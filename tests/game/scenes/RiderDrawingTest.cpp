// The rider drawn offscreen on a plain stand-in bike, seen by a chase camera: the helmet, the
// jacket and the gloves show in their colours where the figure puts them; after a crash the
// ragdoll lies on the road. Set OVERTAKE_TEST_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/resources/RiderFigure.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/state/RideSettings.h"
#include "game/scenes/EffectsBuilder.h"
#include "tests/game/ride/rider/RiderRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenDisplay.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Vector3;

constexpr int kWidth = 480, kHeight = 360;
const Color kSky = Color::Hex(0x8FB7D9);
const Color kRoad = Color::Hex(0x3C3F44);

// The position is relative to the parent, or to the world when parent is null. The size goes into
// the mesh, so the object's scale is left alone.
void AddBox(const char* name, engine::Transform* parent, const Vector3& at, const Vector3& size, const Color& c) {
    Object* o = Object::Create(name);
    if (parent) o->transform().SetParent(parent, false);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MeshFactory::Box(size);
    auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), name);
    m->SetColorValue(c);
    r->SetSharedMaterial(m);
}

// Looks the colour up in the figure's own table, so the tests follow a change of colour there. A
// material without a row gives Clear.
Color Of(RiderMaterial which) {
    for (const RiderMaterialRow& row : RiderFigure::Materials())
        if (row.material == which) return row.color;
    return Color::Clear();
}

// Builds a small scene around the rider rig, draws it offscreen and judges single pixels.
// BuildScene must come first, since it creates the rig and the camera; Draw then returns the
// picture, and Probe finds the pixel where a point of the world appears in it.
class RiderDrawingTest : public testsupport::EngineFixture {
protected:
    void BuildScene() {
        // The rig comes first because its bike is the parent of the boxes below.
        rig = testrig::BuildRiderRig();
        engine::Transform& bike = rig.bike->transform();
        // A plain bike: tank and seat, engine block, two wheels.
        AddBox("Tank", &bike, {0.0f, 0.8f, 0.1f}, {0.32f, 0.22f, 0.8f}, Color::Hex(0x1E5AA8));
        AddBox("Engine", &bike, {0.0f, 0.45f, 0.0f}, {0.3f, 0.3f, 0.6f}, Color::Hex(0x555555));
        // The wheel is 0.62 high with its centre at 0.31, so it touches the ground at height 0.
        AddBox("FrontWheel", &bike, {0.0f, 0.31f, 0.75f}, {0.12f, 0.62f, 0.62f}, Color::Hex(0x111111));
        AddBox("RearWheel", &bike, {0.0f, 0.31f, -0.72f}, {0.14f, 0.62f, 0.62f}, Color::Hex(0x111111));
        AddBox("Bars", &bike, {0.0f, 1.0f, 0.45f}, {0.7f, 0.04f, 0.04f}, Color::Hex(0x888888));

        Object* road = Object::Create("Road");
        // The road is 0.1 thick and centred at -0.05, so its top is at height 0, under the wheels.
        // With a length of 80 around z = 20 it runs from -20 to 60, which leaves room behind the
        // camera and ahead for the crash.
        road->transform().SetPosition({0.0f, -0.05f, 20.0f});
        auto* r = road->AddComponent<engine::MeshRenderer>();
        r->mesh = engine::MeshFactory::Box({12.0f, 0.1f, 80.0f});
        auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), "Road");
        m->SetColorValue(kRoad);
        r->SetSharedMaterial(m);
        // The collider has the size of the mesh, so the ragdoll comes to rest on the surface that
        // is seen; without it nothing here would stop the fall.
        road->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 0.1f, 80.0f});

        Object* sun = Object::Create("Sun");
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun->AddComponent<engine::Light>()->intensity = 1.1f;
        engine::RenderSettings::ambientLight = Color::Hex(0x6A7080);

        Object* cam = Object::Create("Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        camera = cam->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = kSky;
        camera->fieldOfView = 40.0f;
        // Behind the bike, to its right and above it, so the rider is seen from the back. The
        // probe points in the first test are chosen for this view.
        cam->transform().SetPosition({1.6f, 1.9f, -3.2f});
        cam->transform().LookAt({0.0f, 1.1f, 0.2f});
    }

    testsupport::Frame Draw(testsupport::OffscreenDisplay& display, const char* file) {
        display.driver->Draw();
        testsupport::Frame f{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
        // The picture is written only when the variable is set; the checks work on the pixels in
        // memory either way.
        if (const char* dir = std::getenv("OVERTAKE_TEST_SCREENSHOT_DIR"))
            engine::Screenshot::WritePng(std::string(dir) + "/" + file, f.width, f.height, f.rgba);
        return f;
    }

    // Uses the camera as it stands now, so it must not have moved since the frame was drawn, and
    // the point must lie inside the view.
    Color Probe(const testsupport::Frame& f, const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    testrig::RiderRig rig;
    engine::Camera* camera = nullptr;
};

// The colour is the piece's own, lit: the same hue, brighter or darker.
void ExpectHue(const Color& got, const Color& base, const char* what) {
    // Dividing by the sum leaves each channel's share, which brightness does not change: (0.8,
    // 0.2, 0.2) and the half as bright (0.4, 0.1, 0.1) both have a red share of about 0.67. The
    // small addition keeps a black pixel from dividing by zero.
    const float gotSum = got.r + got.g + got.b + 1e-3f;
    const float baseSum = base.r + base.g + base.b + 1e-3f;
    EXPECT_NEAR(got.r / gotSum, base.r / baseSum, 0.08f) << what;
    EXPECT_NEAR(got.g / gotSum, base.g / baseSum, 0.08f) << what;
    EXPECT_NEAR(got.b / gotSum, base.b / baseSum, 0.08f) << what;
}

TEST_F(RiderDrawingTest, TheRiderShowsHelmetJacketAndGlovesOnTheBike) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    BuildScene();
    // Lets the components update the rig before the picture is taken.
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60.0f);
    const testsupport::Frame f = Draw(display, "rider-on-bike.png");

    const engine::Transform& head = rig.Bone(RiderFigure::kHead);
    // The offset is in the head bone's own space, up from the bone and towards the back, where the
    // camera looks.
    ExpectHue(Probe(f, head.TransformPoint({0.0f, 0.15f, -0.05f})), Of(RiderMaterial::Helmet), "helmet");
    const Color jacket = Probe(f, rig.Bone(RiderFigure::kChest).TransformPoint({0.05f, 0.13f, -0.13f}));
    // A dark piece has too little colour for a comparison of hue, so only its darkness is checked.
    // The sky adds up to about 2.13, so a probe that missed the rider and hit it would fail here
    // and at the glove.
    EXPECT_LT(jacket.r + jacket.g + jacket.b, 0.9f) << "jacket";
    const Color glove = Probe(f, rig.End(RiderFigure::kRightHand).position() + Vector3{0.02f, 0.05f, 0.0f});
    EXPECT_LT(glove.r + glove.g + glove.b, 1.2f) << "glove";
    // Checks the table's colour itself: the hue test above means little if the lookup found no
    // helmet row.
    EXPECT_GT(Of(RiderMaterial::Helmet).r, 0.5f);
}

TEST_F(RiderDrawingTest, AfterACrashTheRagdollLiesOnTheRoadAheadOfTheBike) {
    testsupport::OffscreenDisplay display(kWidth, kHeight);
    OPEN_OFFSCREEN_OR_END(display);
    // Set before the scene and the effects are built, so it already holds when they are.
    RideSettings::isRaining = true;
    BuildScene();
    EffectsBuilder::Build(*Object::Create("Effects"));
    engine::Engine::Frame(1.0f / 60.0f);
    // The figure leaves its animation before the impulse is applied, and the 150 frames that
    // follow give it 2.5 s to fall and settle.
    rig.ragdoll->SetAnimated(false);
    rig.ragdoll->ApplyCrashImpulse();
    for (int i = 0; i < 150; ++i) engine::Engine::Frame(1.0f / 60.0f);
    // The rider has left the first view, so the camera is moved and aimed at where the hips ended
    // up. One more frame runs before the drawing.
    camera->transform().SetPosition({2.5f, 3.0f, -2.0f});
    camera->transform().LookAt(rig.Bone(RiderFigure::kHips).position());
    engine::Engine::Frame(1.0f / 60.0f);
    const testsupport::Frame f = Draw(display, "rider-ragdoll.png");
    // The setting is static and would otherwise carry over into later tests.
    RideSettings::ResetToClassDefaults();

    // No frame has run since the drawing, so the bones are still where the picture shows them and
    // can be probed.
    const Vector3 hips = rig.Bone(RiderFigure::kHips).position();
    // Low over a road whose top is at 0 means lying, not sitting or standing; the z check below
    // shows that the rider was thrown forward.
    EXPECT_LT(hips.y, 0.4f);
    EXPECT_GT(hips.z, 0.5f);
    ExpectHue(Probe(f, rig.Bone(RiderFigure::kHead).TransformPoint({0.0f, 0.15f, 0.0f})), Of(RiderMaterial::Helmet),
              "helmet on the road");
}

}  // namespace
}  // namespace game
