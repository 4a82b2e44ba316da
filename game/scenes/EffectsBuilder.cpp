/*
 * Turns rows of the effect table into particle objects and hands them to the component that runs
 * them during a ride. MakeParticles builds one object from one row; Build and BuildWind call it
 * and hang the results under the owner or the camera. Rain, lens drops, snow and wind are left
 * inactive, while the sparks and speed lines stay active and start or wait as their rows'
 * playOnAwake says.
 */
#include "game/scenes/EffectsBuilder.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureFactory.h"
#include "game/resources/EffectParticles.h"
#include "game/resources/EffectsTexts.h"
#include "game/ride/effects/VisualEffects.h"

namespace game {

namespace {

// Across the line: clear, white in the middle, clear; along it: even.
std::shared_ptr<const engine::Texture> StreakTexture() {
    // Made on the first call and shared by every streak effect after that; it is const because a
    // change would show in all of them.
    static const std::shared_ptr<const engine::Texture> streak = engine::TextureFactory::HorizontalGradient(
        16, 4,
        {{0.0f, engine::Color::White().WithAlpha(0.0f)}, {0.5f, engine::Color::White()},
         {1.0f, engine::Color::White().WithAlpha(0.0f)}});
    return streak;
}

// A template waits switched off; the ride switches its copies on.
engine::Object* Template(engine::Object& owner, const EffectParticleRow& row) {
    engine::Object* made = EffectsBuilder::MakeParticles(row, &owner.transform());
    // Switching off the parent is enough to hide whatever is hung under it later, such as the
    // drops below the rain.
    made->SetActive(false);
    return made;
}

}  // namespace

engine::Object* EffectsBuilder::MakeParticles(const EffectParticleRow& row, engine::Transform* parent) {
    engine::Object* object = engine::Object::Create(row.name);
    // Parented before the pose is set and without keeping the world pose, so the row's position
    // and angles count from the parent. With a null parent they count from the scene's origin.
    if (parent) object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(row.localPosition);
    object->transform().SetLocalEulerAngles(row.localAngles);
    auto* p = object->AddComponent<engine::ParticleSystem>();
    p->shape = row.shape;
    p->boxSize = row.boxSize;
    p->shapeRadius = row.shapeRadius;
    p->coneAngle = row.coneAngle;
    p->startLifetime = {row.lifetimeMin, row.lifetimeMax};
    p->startSpeed = {row.speedMin, row.speedMax};
    p->startSize = {row.sizeMin, row.sizeMax};
    p->startColor = row.startColor;
    // Both keys are white, so the life adds no tint: the alpha alone runs from 1 to the row's
    // endAlpha, and an endAlpha of 0 fades the particle out fully.
    p->colorOverLifetime = {{0.0f, engine::Color::White()}, {1.0f, engine::Color{1.0f, 1.0f, 1.0f, row.endAlpha}}};
    p->gravityModifier = row.gravityModifier;
    p->simulationSpace = row.space;
    p->maxParticles = row.maxParticles;
    p->rateOverTime = row.rateOverTime;
    p->renderMode = row.renderMode;
    p->lengthScale = row.lengthScale;
    p->velocityScale = row.velocityScale;
    p->playOnAwake = row.playOnAwake;
    // Dots use the renderer's own soft dot.
    if (row.sprite == EffectSprite::Streak) p->texture = StreakTexture();
    return object;
}

engine::Object* EffectsBuilder::BuildWind(engine::Transform& camera) {
    engine::Object* wind = engine::Object::Create(EffectsTexts::kWindName);
    wind->transform().SetParent(&camera, false);
    const EffectParticleRow& row = EffectParticles::WindStreaks();
    MakeParticles(row, &wind->transform());
    engine::Object* left = MakeParticles(row, &wind->transform());
    const engine::Vector3 at = row.localPosition;
    // Both gusts come from one row, and the second is moved to the mirrored side: a row at x = 3
    // gives gusts at 3 and -3. The angles are not mirrored, so both blow the same way.
    left->transform().SetLocalPosition({-at.x, at.y, at.z});
    wind->SetActive(false);
    return wind;
}

VisualEffects* EffectsBuilder::Build(engine::Object& owner) {
    engine::Object* rain = Template(owner, EffectParticles::Rain());
    // Hung under the rain template so that a copy of the rain brings its drops along and one
    // switch governs both.
    MakeParticles(EffectParticles::RainDrops(), &rain->transform());
    // The lens template is a holder whose first child carries the drops.
    engine::Object* lens = engine::Object::Create(EffectsTexts::kRainLensName);
    lens->transform().SetParent(&owner.transform(), false);
    MakeParticles(EffectParticles::RainLensDrops(), &lens->transform());
    lens->SetActive(false);
    engine::Object* snow = Template(owner, EffectParticles::Snow());
    engine::Object* sparks = MakeParticles(EffectParticles::ScrapeSparks(), &owner.transform());
    engine::Object* lines = MakeParticles(EffectParticles::SpeedLines(), &owner.transform());

    auto* effects = owner.AddComponent<VisualEffects>();
    // These are plain pointers to objects parented under the owner, so they are good for as long
    // as that hierarchy lives.
    effects->rainPrefab = rain;
    effects->cameraRainLensPrefab = lens;
    effects->snowPrefab = snow;
    effects->scrapeEffect = sparks;
    effects->speedEffect = lines;
    return effects;
}

}  // namespace game
