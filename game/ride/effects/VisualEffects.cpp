/*
 * Drives the ride's weather, speed lines and scrape sparks from the bike's state. Start finds the
 * bike, prepares the spark mount and spawns rain or snow; FixedUpdate then reads the display speed
 * and tunnel state once and passes them to the separate updates, doing nothing without a bike.
 * Rain, lens and snow rates and the rain sound change only on entering or leaving a tunnel, while
 * drops and positions are refreshed every step. Thunder runs on a timer, with the sound following
 * the flash through a routine.
 */
#include "game/ride/effects/VisualEffects.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/resources/EffectsTexts.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/common/FindDescendant.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"

namespace game {

using engine::Mathf::Clamp;
using engine::Object;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

engine::Random& WeatherRandom() { return engine::Random::Stream(EffectsTexts::kWeatherRandomStream); }

ParticleSystem* ParticlesOf(Object* object) { return object ? object->GetComponent<ParticleSystem>() : nullptr; }

ParticleSystem* FirstChildParticles(Object* object) {
    if (!object || object->transform().childCount() == 0) return nullptr;
    return object->transform().GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
}

// A copy of a template, switched on (templates wait switched off in the scene).
Object* Spawn(const Object* prefab, const Vector3& position) {
    if (!prefab) return nullptr;
    Object* made = Object::Instantiate(prefab, position, engine::Quaternion::Identity());
    if (made) made->SetActive(true);
    return made;
}

void SetRate(const engine::Ref<ParticleSystem>& system, float rate) {
    if (ParticleSystem* p = system.Get()) p->rateOverTime = rate;
}

void SetRainSound(bool playing) {
    SoundController* sound = SoundController::GetInstance();
    if (playing) {
        sound->PlayRain();
    } else if (engine::AudioSource* rain = sound->rainSource.Get()) {
        rain->Stop();
    }
}

}  // namespace

// Falls by 10 per unit of speed: 1500 at standstill, 900 at 60, and 0 from 150 upward.
float VisualEffects::DropRate(float displaySpeed) { return Clamp(1500.0f - displaySpeed * 10.0f, 0.0f, 1500.0f); }

// The clamp holds 0.3 up to a speed of 20 and 0.1 from 40 on; between them it falls linearly, for
// example 0.2 at 30.
float VisualEffects::DropLifetime(float displaySpeed) { return Clamp(0.5f - displaySpeed * 0.01f, 0.1f, 0.3f); }

float VisualEffects::RainStartSpeed(float displaySpeed) { return displaySpeed * -0.066f; }

// Truncated to a whole rate, so 99 gives 19 and any speed below 5 gives none.
float VisualEffects::SpeedLineRate(float displaySpeed) { return std::trunc(displaySpeed * 0.2f); }

void VisualEffects::Start() {
    if (Object* found = Object::FindWithTag(RideTexts::kPlayerTag)) {
        bike = found->GetComponent<BikeController>();
        bikeTransform = &found->transform();
        scrapeMount = FindDescendant(found->transform(), RideTexts::kScrapeMountName);
        if (!scrapeMount) {
            // A bike without a mount of this name gets one at the default position, so the sparks
            // always have a parent whose x can be mirrored.
            Object* mount = Object::Create(RideTexts::kScrapeMountName);
            mount->transform().SetParent(&found->transform(), false);
            mount->transform().SetLocalPosition(kDefaultScrapeMount);
            scrapeMount = &mount->transform();
        }
    }
    road_ = Object::FindFirstObjectOfType<PathOrganizer>();
    // Has to follow the mount lookup above, because the sparks are attached to that mount.
    PlaceScrapeEffect();

    if (!SpeedLinesShown()) {
        if (speedEffect) speedEffect->SetActive(false);
    } else {
        speedParticles = ParticlesOf(speedEffect.Get());
    }

    // Every time of day other than noon counts as night.
    isNightLook = RideSettings::timeOfDay != TimeOfDay::Noon;
    StartWeather();
    thunderDelay = static_cast<float>(WeatherRandom().RangeInclusive(kFirstThunderMin, kFirstThunderMax));
}

void VisualEffects::PlaceScrapeEffect() {
    Object* sparks = scrapeEffect.Get();
    if (!sparks) return;
    if (scrapeMount) sparks->transform().SetParent(scrapeMount.Get(), false);
    // With the local position at zero, the sparks' place comes entirely from the mount, and moving
    // the mount is enough to change sides.
    sparks->transform().SetLocalPosition(Vector3::Zero());
    sparks->transform().SetLocalEulerAngles(kSparksRightAngles);
    sparks->transform().SetLocalScale(Vector3::One());
    scrapeParticles = sparks->GetComponentInChildren<ParticleSystem>();
    if (scrapeParticles) scrapeParticles->Stop();
    // Must agree with the right-hand angles set above, since UpdateSparks turns the effect only
    // when this flag differs from the scraping side.
    sparksOnRight = true;
}

void VisualEffects::StartWeather() {
    const Vector3 at = bikeTransform ? bikeTransform->position() : Vector3::Zero();
    // Rain is tested first, so if both weather flags were set only rain would be spawned;
    // FixedUpdate uses the same order.
    if (RideSettings::isRaining) {
        rainObject = Spawn(rainPrefab.Get(), at + rainOffset);
        lensObject = Spawn(cameraRainLensPrefab.Get(), Vector3::Zero());
        if (lensObject) {
            // The lens drops sit in front of whatever camera the player looks through.
            if (engine::Camera* camera = engine::Camera::main()) lensObject->transform().SetParent(&camera->transform(), false);
        }
        // The lens and drop systems sit on the first child of their objects, whereas the main rain
        // system is on the spawned object itself.
        lensParticles = FirstChildParticles(lensObject.Get());
        dropParticles = FirstChildParticles(rainObject.Get());
        rainParticles = ParticlesOf(rainObject.Get());
        SetRainSound(true);
    } else if (RideSettings::isSnowing) {
        snowObject = Spawn(snowPrefab.Get(), at + snowOffset);
        snowParticles = ParticlesOf(snowObject.Get());
    }
}

// Asked again at each step, not only at start, so the setting and the weather both keep gating the
// updates.
bool VisualEffects::SpeedLinesShown() const {
    return GameSettings::qualityLevel != QualityLevel::Low && !RideSettings::isRaining;
}

bool VisualEffects::BikeInTunnel() const {
    const PathOrganizer* road = road_.Get();
    return road && road->isMotorInTunnel;
}

void VisualEffects::FixedUpdate() {
    const BikeController* b = bike.Get();
    if (!b) return;
    const float displaySpeed = b->GetDisplaySpeed();
    const bool inTunnel = BikeInTunnel();
    UpdateSpeedLines(displaySpeed);
    UpdateSparks();
    UpdateTunnelChange(inTunnel);
    if (RideSettings::isRaining) {
        UpdateRain(displaySpeed, inTunnel);
    } else if (RideSettings::isSnowing && snowObject && bikeTransform) {
        snowObject->transform().SetPosition(bikeTransform->position() + snowOffset);
    }
}

void VisualEffects::UpdateSpeedLines(float displaySpeed) {
    if (!SpeedLinesShown() || !speedParticles || !bikeTransform) return;
    speedEffect->transform().SetPosition(bikeTransform->position() + speedLineForward * kSpeedLineAhead +
                                         speedLineUp * kSpeedLineAbove);
    // Outside a running race the rate is 0, which ends new lines but lets those already emitted
    // live out their time.
    speedParticles->rateOverTime =
        RideSettings::raceState == RaceState::Running ? SpeedLineRate(displaySpeed) : 0.0f;
}

void VisualEffects::UpdateSparks() {
    ParticleSystem* sparks = scrapeParticles.Get();
    if (!sparks) return;
    // Relies on FixedUpdate having returned already when there is no bike.
    const BikeController& b = *bike;
    if (!b.isScrapingLeft && !b.isScrapingRight) {
        if (sparks->isPlaying()) sparks->Stop();
        return;
    }
    if (!sparks->isPlaying()) sparks->Play();
    engine::Transform* mount = scrapeMount.Get();
    const auto turn = [&](bool right) {
        if (mount) {
            Vector3 at = mount->localPosition();
            // Taking the absolute value first makes the result independent of the current side:
            // 0.3 becomes -0.3 for left, and either becomes 0.3 for right.
            at.x = right ? std::fabs(at.x) : -std::fabs(at.x);
            mount->SetLocalPosition(at);
        }
        if (scrapeEffect) scrapeEffect->transform().SetLocalEulerAngles(right ? kSparksRightAngles : kSparksLeftAngles);
        sparksOnRight = right;
    };
    // Left wins when both sides scrape at once. The flag check limits the turn to an actual change
    // of side.
    if (b.isScrapingLeft) {
        if (sparksOnRight) turn(false);
    } else if (!sparksOnRight) {
        turn(true);
    }
}

void VisualEffects::UpdateTunnelChange(bool inTunnel) {
    // Acts only on a change, so the rain sound is not restarted and the rates are not rewritten at
    // every step.
    if (inTunnel == wasInTunnel) return;
    wasInTunnel = inTunnel;
    if (RideSettings::isRaining) {
        SetRainSound(!inTunnel);
        SetRate(lensParticles, inTunnel ? 0.0f : kLensRate);
        SetRate(rainParticles, inTunnel ? 0.0f : kRainRate);
    } else if (RideSettings::isSnowing) {
        SetRate(snowParticles, inTunnel ? 0.0f : kSnowRate);
    }
}

void VisualEffects::UpdateRain(float displaySpeed, bool inTunnel) {
    // The rain follows the bike's position in tunnels too, so it is already in place at the exit.
    if (rainObject && bikeTransform) rainObject->transform().SetPosition(bikeTransform->position() + rainOffset);
    if (ParticleSystem* rain = rainParticles.Get()) rain->startSpeed = RainStartSpeed(displaySpeed);
    ParticleSystem* drops = dropParticles.Get();
    if (inTunnel) {
        if (drops) {
            drops->rateOverTime = 0.0f;
            drops->startLifetime = kTunnelDropLifetime;
        }
        // Leaving here also holds the thunder timer: time spent in a tunnel does not count toward
        // the next flash.
        return;
    }
    if (drops) {
        drops->rateOverTime = DropRate(displaySpeed);
        drops->startLifetime = DropLifetime(displaySpeed);
    }
    thunderTimer += engine::Time::deltaTime;
    if (thunderTimer > thunderDelay) {
        ThunderAfterDelay();
        // The count restarts at the flash, not at the sound, and a new random delay is drawn for
        // the next one.
        thunderTimer = 0.0f;
        thunderDelay = static_cast<float>(WeatherRandom().RangeInclusive(kNextThunderMin, kNextThunderMax));
        if (InGameUIManager* hud = InGameUIManager::Instance.Get()) hud->PlayLightningFlash();
    }
}

// Returns at once; the routine waits out the lag, so the flash requested by UpdateRain comes
// before the sound.
void VisualEffects::ThunderAfterDelay() { StartRoutine(ThunderRoutine()); }

engine::Routine VisualEffects::ThunderRoutine() {
    co_await engine::WaitForSeconds{WeatherRandom().Range(kThunderLagMin, kThunderLagMax)};
    // Checked after the wait, because the bike may have entered a tunnel or finished the race
    // since the flash; the thunder is then dropped, not postponed.
    if (BikeInTunnel() || RideSettings::raceState == RaceState::Finished) co_return;
    SoundController::GetInstance()->PlayThunder();
}

}  // namespace game
