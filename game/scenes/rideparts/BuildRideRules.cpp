// The ride rules: the referee with the checkpoint gate and finish line it copies onto the road in
// a timed career level. Both wait inactive in the scene until copied.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/resources/RideGateLayout.h"
#include "game/resources/RideSceneTexts.h"
#include "game/ride/rules/CheckPointReached.h"
#include "game/ride/rules/FinishTrigger.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/RideSceneParts.h"

namespace game {

namespace {

namespace G = RideGateLayout;
using engine::Object;
using engine::Vector3;

// Adds one coloured box under the parent, placed in the parent's local space, so it moves with the
// gate. Each call makes its own material, so recolouring one box leaves the others alone.
void Box(Object& parent, const char* name, const Vector3& at, const Vector3& size, const engine::Color& colour,
         bool glowing = false) {
    Object* o = Object::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = engine::MeshFactory::Box(size);
    auto m = std::make_shared<engine::Material>(glowing ? engine::Shader::Emissive() : engine::Shader::Lit(), name);
    m->SetColorValue(colour);
    // The glow is the colour at 60 percent: a channel of 0.5 emits 0.3.
    if (glowing) m->SetColor(engine::Material::kEmissionColor, colour * 0.6f);
    r->SetSharedMaterial(std::move(m));
}

// An inactive gate: its trigger volume across the road and its arch.
Object* Gate(const char* name, const engine::Color& banner, Object& parent) {
    Object* gate = Object::Create(name);
    gate->SetActive(false);
    gate->transform().SetParent(&parent.transform(), false);
    auto* volume = gate->AddComponent<engine::BoxCollider>();
    volume->SetTrigger(true);
    volume->SetSize(G::kTriggerSize);
    volume->SetCenter(G::kTriggerCenter);
    // Raising a post by half its height puts its foot at the gate's own level: one 4 high is
    // placed at y 2 and spans 0 to 4.
    for (const float x : {-G::kPostX, G::kPostX}) Box(*gate, "Post", {x, G::kPostSize.y * 0.5f, 0.0f}, G::kPostSize, G::kPostColor);
    Box(*gate, "Banner", {0.0f, G::kBannerY, 0.0f}, G::kBannerSize, banner, true);
    return gate;
}

// Makes the burst at banner height as a child of the finish line and returns it switched off; the
// caller hands it to the FinishTrigger.
Object* Confetti(Object& finish) {
    Object* o = Object::Create(G::kConfettiObject);
    o->transform().SetParent(&finish.transform(), false);
    o->transform().SetLocalPosition({0.0f, G::kBannerY, 0.0f});
    o->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* burst = o->AddComponent<engine::ParticleSystem>();
    burst->looping = false;
    burst->duration = G::kConfettiLifetime;
    burst->startLifetime = G::kConfettiLifetime;
    burst->startSpeed = {G::kConfettiSpeedMin, G::kConfettiSpeedMax};
    burst->startSize = G::kConfettiSize;
    burst->startColor = G::kConfettiColor;
    burst->gravityModifier = G::kConfettiGravity;
    burst->coneAngle = 60.0f;
    // With no continuous rate, the burst at time 0 is the only source of particles, and without
    // looping it does not repeat.
    burst->rateOverTime = 0.0f;
    burst->bursts = {{0.0f, G::kConfettiBurst, 1, 0.01f}};
    // In world space, particles already in the air do not follow the object if it moves.
    burst->simulationSpace = engine::ParticleSpace::World;
    o->SetActive(false);
    return o;
}

}  // namespace

void BuildRideRules(RideSceneContext& context) {
    Object* rules = Object::Create(RideSceneTexts::kRulesObject);
    // The rules object stays inactive while the referee's two template fields are filled, so the
    // referee never becomes active with a template missing.
    rules->SetActive(false);
    auto* referee = rules->AddComponent<PlayManager>();
    referee->checkPointTemplate = Gate(G::kCheckPointObject, G::kCheckPointColor, *rules);
    referee->checkPointTemplate->AddComponent<CheckPointReached>();
    Object* finish = Gate(G::kFinishLineObject, G::kFinishColor, *rules);
    // Only the finish line has this band, which lies at the gate's own origin.
    Box(*finish, "FinishBand", {0.0f, 0.0f, 0.0f}, G::kFinishBandSize, G::kFinishBandColor);
    // The right side of an assignment is evaluated first since C++17, so the confetti child exists
    // before the trigger component is added.
    finish->AddComponent<FinishTrigger>()->confetti = Confetti(*finish);
    referee->finishLineTemplate = finish;
    // The parent goes active only now. Both gates were switched off themselves, so they stay
    // inactive under it.
    rules->SetActive(true);
    context.rules = rules;
}

}  // namespace game
