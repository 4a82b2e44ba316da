/*
 * Builds the 3D room behind the menu: the camera on a pivot, two lights, the floor, wall and
 * glowing strip, and the stands. The first stand serves as a turntable that carries the selected
 * bike with its rider and turns without end. The camera's pivot goes to the home controller and
 * the stands go into the context in layout order. The bike manager has to exist beforehand,
 * because the selected bike is read from it during the build.
 */
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/menus/home/HomeController.h"
#include "game/resources/MenuBackdropLayout.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/scenes/BikeTemplateBuilder.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/RiderBuilder.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

namespace B = MenuBackdropLayout;
namespace N = MenuSceneTexts;
using engine::Object;
using engine::Vector3;

// Makes a new material at each call, so recolouring one object leaves the others as they are.
std::shared_ptr<engine::Material> Matte(engine::Color colour, const char* name, float gloss = 0.2f) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), name);
    m->SetColorValue(colour);
    m->SetFloat(engine::Material::kGlossiness, gloss);
    return m;
}

// The colour is set twice, as the surface's own and as the light it gives off, so the shape keeps
// it in dark surroundings.
std::shared_ptr<engine::Material> Glow(engine::Color colour, const char* name) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Emissive(), name);
    m->SetColorValue(colour);
    m->SetColor(engine::Material::kEmissionColor, colour);
    return m;
}

// Takes the mesh and the material by value and moves them into the renderer, which then shares in
// owning them.
Object* Shape(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material, const Vector3& at) {
    Object* o = Object::Create(name);
    // Parented before it is placed, so the position counts from the parent. With a null parent the
    // object stays at the top level and the position is in the world.
    if (parent != nullptr) o->transform().SetParent(parent, false);
    o->transform().SetLocalPosition(at);
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    return o;
}

Object* DirectionalLight(const char* name, const Vector3& euler, float intensity, engine::Color colour) {
    Object* o = Object::Create(name);
    // A directional light shines the same way everywhere, so it gets a rotation and no position.
    o->transform().SetEulerAngles(euler);
    auto* light = o->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = intensity;
    light->color = colour;
    return o;
}

// The selected bike with its rider on the turntable, turning slowly.
void BuildBike(engine::Transform& turntable) {
    const BikeManager* bikes = BikeManager::GetInstance();
    const BikeValues* bike = bikes->GetBikeAt(RideSettings::selectedBikeIndex);
    // With no bike at the selected index the turntable stays empty, and the rest of the showroom
    // is built as usual.
    if (bike == nullptr) return;
    Object* root = Object::Create(N::kBikeObject);
    // Under the turntable, so the bike follows its turning; the yaw below is added to the table's
    // own.
    root->transform().SetParent(&turntable, false);
    root->transform().SetLocalPosition({0.0f, B::kTurntableHeight, 0.0f});
    root->transform().SetLocalEulerAngles({0.0f, B::kBikeYaw, 0.0f});
    BikeTemplateBuilder::DrawLook(*root, bike->templateName, RideSettings::selectedBikeIndex);
    // The rider is built on the same root as the bike's look, so the two move as one.
    RiderBuilder::BuildFigure(*root);
}

}  // namespace

void BuildMenuShowroom(MenuSceneContext& context) {
    Object* parent = Object::Create(N::kCameraParentObject);
    // The camera hangs from this object at a fixed offset, so rotating the parent swings the
    // camera around kPivot.
    parent->transform().SetPosition(B::kPivot);
    Object* cameraObject = Object::Create(N::kCameraObject);
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetParent(&parent->transform(), false);
    cameraObject->transform().SetLocalPosition(B::kCameraLocal);
    // Comes after the camera is parented and placed, because the direction is worked out from
    // where it stands.
    cameraObject->transform().LookAt(B::kLookAt);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = B::kBackground;
    camera->fieldOfView = B::kFieldOfView;
    context.home->cameraParent = &parent->transform();

    // These settings are global and not tied to an object here, so values left by another scene
    // would stay in force unless they are set again.
    engine::RenderSettings::fog = false;
    engine::RenderSettings::ambientLight = B::kAmbient;
    DirectionalLight(N::kKeyLightObject, B::kKeyLightEuler, B::kKeyLightIntensity, B::kKeyLightColour);
    DirectionalLight(N::kRimLightObject, B::kRimLightEuler, B::kRimLightIntensity, B::kRimLightColour);

    Shape(N::kFloorObject, nullptr, engine::MeshFactory::Box(B::kFloorSize), Matte(B::kFloorColour, N::kFloorObject),
          {0.0f, B::kFloorY, 0.0f});
    // A gloss of 0 in place of the default 0.2 keeps highlights off the wall.
    Shape(N::kWallObject, nullptr, engine::MeshFactory::Box(B::kWallSize), Matte(B::kWallColour, N::kWallObject, 0.0f), B::kWallAt);
    Shape(N::kStripObject, nullptr, engine::MeshFactory::Box(B::kStripSize), Glow(B::kStripColour, N::kStripObject),
          B::kStripAt);

    // The stands, the first of them the turntable with the selected bike.
    Object* stands = Object::Create(N::kMotorStandsObject);
    for (const Vector3& at : B::kStands) {
        // Positions in kStands are on the ground, while a stand is placed by its middle, so it is
        // raised by half its height: one 0.2 high has its centre 0.1 above the given point.
        Object* stand = Shape(N::kStandObject, &stands->transform(),
                              engine::MeshFactory::Cylinder(B::kTurntableRadius, B::kTurntableHeight, 48),
                              Matte(B::kTurntableColour, N::kTurntableObject, 0.6f), at + Vector3{0, B::kTurntableHeight * 0.5f, 0});
        // The ring is placed from the stand's middle: down half the stand, then up half the ring,
        // so both rest on the same level. For a stand 0.2 high and a ring 0.04 high that is -0.1 +
        // 0.02 = -0.08.
        Shape(N::kRingObject, &stand->transform(), engine::MeshFactory::Cylinder(B::kRingRadius, B::kRingHeight, 48),
              Glow(B::kRingColour, N::kRingObject), {0.0f, -B::kTurntableHeight * 0.5f + B::kRingHeight * 0.5f, 0.0f});
        context.motorStands.push_back(&stand->transform());
    }
    // Relies on kStands having at least one entry and on the context's list being empty when the
    // build begins, so that the front is the first stand made here.
    engine::Transform& turntable = *context.motorStands.front();
    // A full turn, again and again (a turn of 360 degrees ends where it started).
    engine::Transform* table = &turntable;
    // The yaw starts from 0 and takes 360 / kTurnSpeed seconds to come round: at 20 degrees a
    // second, 18 seconds. Linear easing keeps the speed even, so there is no pause where one turn
    // meets the next, and -1 repeats it without end.
    engine::Tweens::To([] { return 0.0f; },
                       [table](const float& yaw) { table->SetLocalEulerAngles({0.0f, yaw, 0.0f}); }, 360.0f,
                       360.0f / B::kTurnSpeed, table)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    BuildBike(turntable);
}

}  // namespace game
