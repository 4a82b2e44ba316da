/*
 * Assembles a bike under one root object from the model's chassis, whose points serve as offsets
 * in the root's own space. Build switches the root off, adds the riding model and applies its
 * data, then hangs the drawn shapes, lamps, hand animators and camera anchors on it, wires them
 * into BikeController and FollowCamera, and puts the root's active state back. DrawLook takes just
 * the drawing step of that path. RegisterAll binds a catalogue entry's name and index into a
 * template callback that runs Build. The hand animator controllers are built once and shared
 * between bikes.
 */
#include "game/scenes/BikeTemplateBuilder.h"

#include <cstddef>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/EngineSound.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/resources/BikeLookTable.h"
#include "game/resources/BikeModels.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeBody.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/scenes/RideSceneParts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"

namespace game {

namespace {

namespace Look = BikeLookTable;
using engine::Color;
using engine::Object;
using engine::Vector3;

// The offset is set after parenting, so `local` is measured from the parent and decides where the
// child ends up.
Object* Child(Object& parent, const char* name, const Vector3& local) {
    Object* o = Object::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    o->transform().SetLocalPosition(local);
    return o;
}

// Every call makes a new material, so parts that should share one have to be given the same
// pointer, as both wheels are with the tyre material.
std::shared_ptr<engine::Material> Paint(const Color& colour, float gloss, const char* name) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Lit(), name);
    m->SetColorValue(colour);
    m->SetFloat(engine::Material::kGlossiness, gloss);
    return m;
}

// The colour goes in twice, as base and as emission, so the lamp shows it even where no light
// falls on it.
std::shared_ptr<engine::Material> Lamp(const Color& colour, const char* name) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Emissive(), name);
    m->SetColorValue(colour);
    m->SetColor(engine::Material::kEmissionColor, colour);
    return m;
}

// Mesh and material are taken as shared pointers: a caller may pass the same mesh to several
// shapes, as DrawBike does for the two wheels and the two hubs.
Object* Shape(Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material, const Vector3& local, const Vector3& euler = {}) {
    Object* o = Child(parent, name, local);
    o->transform().SetLocalEulerAngles(euler);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(std::move(material));
    return o;
}

// The drawn bike: wheels on the chassis' wheel centres, the frame between them, tank, seat, bars,
// lamps. Returns the dashboard (drawn in the first-person view only).
Object* DrawBike(Object& root, const BikeChassis& c, const Color& paint) {
    const auto body = Paint(paint, Look::kGlossPaint, "BikePaint");
    const auto frame = Paint(Look::kFrame, 0.4f, "BikeFrame");
    const auto tyre = Paint(Look::kTyre, 0.05f, "BikeTyre");
    const auto chrome = Paint(Look::kChrome, 0.9f, "BikeChrome");
    const auto seat = Paint(Look::kSeat, 0.1f, "BikeSeat");
    // The centre's height doubles as the radius, which makes the tyre touch the root's y = 0: a
    // centre at 0.3 gives a wheel from 0 to 0.6. The rear wheel reuses this radius, so its centre
    // needs the same height to touch the ground too.
    const float radius = c.frontWheelCentre.y;
    const auto wheel = engine::MeshFactory::Cylinder(radius, Look::kTyreWidth, 18);
    // A cylinder stands along y; a quarter turn about z lays it along x, across the bike. The
    // handlebar uses the same turn.
    const Vector3 axle{0.0f, 0.0f, 90.0f};
    Shape(root, "FrontWheel", wheel, tyre, c.frontWheelCentre, axle);
    Shape(root, "RearWheel", wheel, tyre, c.rearWheelCentre, axle);
    // The hub is a tenth wider than the tyre, so it shows on both sides instead of being buried in
    // it.
    const auto hub = engine::MeshFactory::Cylinder(radius * 0.45f, Look::kTyreWidth * 1.1f, 12);
    Shape(root, "FrontHub", hub, chrome, c.frontWheelCentre, axle);
    Shape(root, "RearHub", hub, chrome, c.rearWheelCentre, axle);

    const float wheelBase = c.frontWheelCentre.z - c.rearWheelCentre.z;
    const float midZ = (c.frontWheelCentre.z + c.rearWheelCentre.z) * 0.5f;
    // The height of the wheels' top. Tank and seat rest on it, while frame and engine are placed
    // by the radius below it.
    const float deckY = radius * 2.0f;
    // Centred at 1.35 radii and 0.9 high, the frame spans 0.9 to 1.8 radii: with a radius of 0.3
    // that is 0.27 to 0.54, just under the deck at 0.6.
    Shape(root, "Frame", engine::MeshFactory::Box({Look::kFrameWidth, radius * 0.9f, wheelBase * 0.75f}), frame,
          {0.0f, radius * 1.35f, midZ});
    // Spans 0.55 to 1.35 radii, so its upper part reaches into the lower half of the frame and
    // leaves no gap between them.
    Shape(root, "Engine", engine::MeshFactory::Box({Look::kTankWidth * 0.9f, radius * 0.8f, wheelBase * 0.35f}), chrome,
          {0.0f, radius * 0.95f, midZ + 0.05f});
    // Raised by half its own height so that the underside lies on the deck. With a wheel base of
    // 1.5 the tank sits 0.27 ahead of the middle and the seat 0.33 behind it.
    Shape(root, "Tank", engine::MeshFactory::Box({Look::kTankWidth, Look::kTankHeight, Look::kTankLength}), body,
          {0.0f, deckY + Look::kTankHeight * 0.5f, midZ + wheelBase * 0.18f});
    Shape(root, "Seat", engine::MeshFactory::Box({Look::kSeatWidth, 0.1f, Look::kSeatLength}), seat,
          {0.0f, deckY + 0.05f, midZ - wheelBase * 0.22f});
    Shape(root, "Tail", engine::MeshFactory::Box({Look::kSeatWidth * 0.8f, 0.14f, 0.45f}), body,
          {0.0f, deckY + 0.02f, c.rearWheelCentre.z + 0.05f});
    Shape(root, "Fairing", engine::MeshFactory::Box({Look::kTankWidth * 1.1f, 0.4f, 0.25f}), body,
          {0.0f, c.headlightPosition.y + 0.05f, c.headlightPosition.z - 0.12f}, {-20.0f, 0.0f, 0.0f});
    Shape(root, "Fork", engine::MeshFactory::Box({Look::kTyreWidth * 1.4f, c.headlightPosition.y, 0.08f}), chrome,
          {0.0f, c.headlightPosition.y * 0.55f, c.frontWheelCentre.z - 0.05f}, {-18.0f, 0.0f, 0.0f});
    // Build repeats these two offsets, 0.22 up and 0.3 back from the headlight, to place the
    // hands. Change both together, or the hands leave the bar.
    Shape(root, "Handlebar", engine::MeshFactory::Cylinder(0.025f, Look::kBarWidth, 8), chrome,
          {0.0f, c.headlightPosition.y + 0.22f, c.headlightPosition.z - 0.3f}, axle);
    Shape(root, "HeadLamp", engine::MeshFactory::Box({Look::kLampSize, Look::kLampSize, 0.05f}),
          Lamp(Look::kHeadLamp, "BikeHeadLamp"), c.headlightPosition);
    Shape(root, "TailLamp", engine::MeshFactory::Box({Look::kLampSize, Look::kLampSize * 0.5f, 0.04f}),
          Lamp(Look::kTailLamp, "BikeTailLamp"), c.tailLightPosition);
    // The one shape a caller needs afterwards: Build lists it among the parts of the first-person
    // view.
    return Shape(root, "Dashboard", engine::MeshFactory::Box({0.26f, 0.12f, 0.04f}),
                 Paint(Look::kDashboard, 0.3f, "BikeDashboard"),
                 {0.0f, c.headlightPosition.y + 0.26f, c.headlightPosition.z - 0.24f}, {-35.0f, 0.0f, 0.0f});
}

// The paint of the catalogue's bike at this index.
Color PaintOf(int catalogueIndex) {
    // A negative index takes the first paint and a large one wraps round: with 4 paints, index 5
    // gets paint 1. The negative case is settled before the cast, which would otherwise turn it
    // into a huge number.
    constexpr std::size_t kPaints = std::size(Look::kPaint);
    return Look::kPaint[static_cast<std::size_t>(catalogueIndex < 0 ? 0 : catalogueIndex) % kPaints];
}

// The transition waits on one parameter; a state that should end by itself uses Back instead.
engine::AnimatorTransition To(const char* state, engine::AnimatorCondition::Mode mode, const char* parameter) {
    engine::AnimatorTransition t;
    t.to = state;
    t.conditions.push_back({mode, parameter, 0.0f});
    return t;
}

// Has no condition: exit time 1 means the state's full length, so a squeeze plays through once and
// then returns to idle.
engine::AnimatorTransition Back() {
    engine::AnimatorTransition t;
    t.to = Look::kIdleState;
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    return t;
}

// The left hand pulls the clutch at each shift.
std::shared_ptr<const engine::AnimatorController> LeftHand() {
    // Built at the first call and kept for the whole run. Since bikes share it, it is handed out
    // as const.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters.push_back({RideTexts::kClutchTrigger, engine::AnimatorParameterType::Trigger});
        engine::AnimatorState idle{Look::kIdleState, nullptr, 1.0f, 1.0f, {}};
        idle.transitions.push_back(To(Look::kSqueezeState, engine::AnimatorCondition::Mode::If, RideTexts::kClutchTrigger));
        // The state has no clip; its length alone decides how long the squeeze lasts before Back
        // leaves it.
        engine::AnimatorState squeeze{Look::kSqueezeState, nullptr, Look::kSqueezeSeconds, 1.0f, {Back()}};
        c->states = {idle, squeeze};
        return c;
    }();
    return controller;
}

// The right hand holds the throttle open and squeezes the brake lever.
std::shared_ptr<const engine::AnimatorController> RightHand() {
    static const auto controller = [] {
        using Mode = engine::AnimatorCondition::Mode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters.push_back({RideTexts::kThrottleFlag, engine::AnimatorParameterType::Bool});
        c->parameters.push_back({RideTexts::kBrakeTrigger, engine::AnimatorParameterType::Trigger});
        engine::AnimatorState idle{Look::kIdleState, nullptr, 1.0f, 1.0f, {}};
        idle.transitions.push_back(To(Look::kTwistState, Mode::If, RideTexts::kThrottleFlag));
        engine::AnimatorState twist{Look::kTwistState, nullptr, 1.0f, 1.0f, {}};
        // The throttle is a flag, not a trigger, so the twist lasts until the flag is cleared.
        twist.transitions.push_back(To(Look::kIdleState, Mode::IfNot, RideTexts::kThrottleFlag));
        engine::AnimatorState squeeze{Look::kSqueezeState, nullptr, Look::kSqueezeSeconds, 1.0f, {Back()}};
        c->states = {idle, twist, squeeze};
        // Hung on any state so that the brake works from idle and from twist alike. The squeeze
        // ends in idle, and if the throttle flag is still set, idle moves on to twist again.
        c->anyStateTransitions.push_back(To(Look::kSqueezeState, Mode::If, RideTexts::kBrakeTrigger));
        return c;
    }();
    return controller;
}

engine::Animator* HandAnimator(Object& root, const char* name, const Vector3& at,
                               std::shared_ptr<const engine::AnimatorController> controller) {
    auto* animator = Child(root, name, at)->AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

}  // namespace

BikeController* BikeTemplateBuilder::Build(Object& root, std::string_view templateName, int catalogueIndex) {
    const BikeModelRow& model = BikeModels::FindOrFirst(templateName);
    // Dereferenced without a test, so a model row must have its chassis set.
    const BikeChassis& chassis = *model.chassis;
    // The root stays off during assembly, so its components do not start before their references
    // are filled in. The former state is remembered because a root that came in inactive has to
    // leave inactive.
    const bool wasActive = root.activeSelf();
    root.SetActive(false);
    root.SetTag(RideTexts::kPlayerTag);
    root.SetLayer(kBikeBodyLayer);

    auto* bike = root.AddComponent<BikeController>();
    auto* voice = root.AddComponent<engine::EngineSound>();
    bike->engineSoundComponent = voice;
    // BikeBody::Build receives nothing but the bike, so whatever it needs of the model has to be
    // applied before that call.
    bike->ApplyModel(model);
    BikeBody::Build(*bike);

    Object* dashboard = DrawBike(root, chassis, PaintOf(catalogueIndex));
    // The same object also goes into follow->fpParts below; a further first-person part would have
    // to be added to both lists.
    bike->firstPersonRenders = {dashboard};
    bike->wheeliePos = &Child(root, "WheeliePos", chassis.rearWheelContact)->transform();

    Object* spot = Child(root, "Headlight", chassis.headlightPosition);
    auto* headlight = spot->AddComponent<engine::Light>();
    headlight->type = engine::LightType::Spot;
    // Both the object and its Light component are handed over. They are built for every model;
    // hasSpotlight merely records what the model row says.
    bike->lights.spotLight = spot;
    bike->lights.spotLightComponent = headlight;
    bike->lights.hasSpotlight = model.hasSpotlight;
    // An empty child at the spot of the drawn TailLamp; no light component is added to it here.
    bike->lights.tailLight = Child(root, "TailLight", chassis.tailLightPosition);

    // The middle of the drawn handlebar. Each hand sits half a bar width to its side: a bar 0.7
    // wide puts them at x = -0.35 and 0.35.
    const Vector3 bars{0.0f, chassis.headlightPosition.y + 0.22f, chassis.headlightPosition.z - 0.3f};
    bike->leftHandAnimator = HandAnimator(root, Look::kLeftHandObject, bars + Vector3{-Look::kBarWidth * 0.5f, 0, 0}, LeftHand());
    bike->rightHandAnimator = HandAnimator(root, Look::kRightHandObject, bars + Vector3{Look::kBarWidth * 0.5f, 0, 0}, RightHand());

    auto* follow = root.AddComponent<FollowCamera>();
    follow->bike = bike;
    // Both anchors are children of the root, so they move and lean with the bike; the chassis
    // gives each its offset and its pitch.
    Object* tp = Child(root, "TpAnchor", chassis.thirdPersonAnchor);
    tp->transform().SetLocalEulerAngles({chassis.thirdPersonPitch, 0.0f, 0.0f});
    Object* fp = Child(root, "FpAnchor", chassis.firstPersonAnchor);
    fp->transform().SetLocalEulerAngles({chassis.firstPersonPitch, 0.0f, 0.0f});
    follow->tpCamera = &tp->transform();
    follow->fpCamera = &fp->transform();
    follow->fpParts = {dashboard};
    bike->followCamera = follow;

    BuildRider(root);
    // Comes last, since reactivating the root lets the components start with everything above in
    // place.
    root.SetActive(wasActive);
    return bike;
}

// Leaves the root's tag, layer and active state alone. The dashboard is drawn as well, and as its
// pointer is dropped here, it stays as visible as the rest.
void BikeTemplateBuilder::DrawLook(Object& root, std::string_view templateName, int catalogueIndex) {
    DrawBike(root, *BikeModels::FindOrFirst(templateName).chassis, PaintOf(catalogueIndex));
}

void BikeTemplateBuilder::RegisterAll() {
    const BikeManager* bikes = BikeManager::GetInstance();
    for (int i = 0; i < bikes->GetBikeCount(); ++i) {
        const BikeValues* bike = bikes->GetBikeAt(i);
        // A missing entry is skipped but still uses up its index, so the bikes after it keep their
        // own paint.
        if (bike == nullptr) continue;
        // Copied into a string that the callback owns, so that a later call does not depend on the
        // catalogue entry.
        const std::string name = bike->templateName;
        engine::Templates::Register(std::string(RideTexts::kBikeTemplateFolder) + name,
                                    [name, i](Object& root) { Build(root, name, i); });
    }
}

}  // namespace game
