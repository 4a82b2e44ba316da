/*
 * Handles two separate things: the bike's own lamps and the light of the whole scene.
 * UpdateHeadlight picks a mode from the beam, the time of day and the tunnel, and touches the
 * light objects only when that mode changes. For the scene, RememberSceneLight has to run before
 * SetSceneLightLevel, which scales the remembered colours and would otherwise work from unset
 * ones.
 */
#include "game/ride/bike/BikeLights.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/resources/RideTexts.h"
#include "game/ride/look/ClimateControl.h"

namespace game {

namespace {

// The light of each headlight mode: spot angle, range, intensity.
struct HeadlightSetting {
    float spotAngle;
    float range;
    float intensity;
};

HeadlightSetting SettingFor(const BikeLights& lights, HeadlightMode mode) {
    switch (mode) {
        case HeadlightMode::LongInLight: return {80.0f, 68.0f, lights.longInLightIntensity};
        case HeadlightMode::ShortInDark: return {75.0f, 60.0f, lights.shortInDarkIntensity};
        case HeadlightMode::LongInDark: return {80.0f, 85.0f, lights.longInDarkIntensity};
        case HeadlightMode::ShortInTunnel: return {75.0f, 60.0f, lights.shortInTunnelIntensity};
        case HeadlightMode::LongInTunnel: return {80.0f, 75.0f, lights.longInTunnelIntensity};
        // Closed has no light of its own and ends in the zeros below; ApplyHeadlightMode returns
        // before asking for it.
        case HeadlightMode::Closed: break;
    }
    return {0.0f, 0.0f, 0.0f};
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// The colour at this share of its light, its opacity kept.
engine::Color Dimmed(const engine::Color& c, float level) { return {c.r * level, c.g * level, c.b * level, c.a}; }

}  // namespace

void BikeLights::SwitchOff() {
    if (hasSpotlight) {
        // SetSpotlight does nothing without the component, so it is looked up before the first
        // use.
        if (!spotLightComponent && spotLight) spotLightComponent = spotLight->GetComponent<engine::Light>();
        SetSpotlight(65.0f, 60.0f, shortInDarkIntensity);
        SetActive(spotLight, false);
        SetActive(tailLight, false);
    }
    // Both fields are set together so that they agree with the lamps just switched off: the next
    // UpdateHeadlight does nothing if it also arrives at Closed, and applies any other mode.
    headlightMode_ = HeadlightMode::Closed;
    appliedHeadlightMode_ = HeadlightMode::Closed;
}

void BikeLights::UpdateHeadlight(bool noon, bool inTunnel) {
    if (highBeamOn_) {
        // The tunnel counts only at noon; at other times the dark setting is used inside and
        // outside alike.
        headlightMode_ = !noon ? HeadlightMode::LongInDark : (inTunnel ? HeadlightMode::LongInTunnel : HeadlightMode::LongInLight);
    } else {
        // With the low beam, noon outside a tunnel is the one case where the headlight is off.
        headlightMode_ = !noon ? HeadlightMode::ShortInDark : (inTunnel ? HeadlightMode::ShortInTunnel : HeadlightMode::Closed);
    }
    if (headlightMode_ == appliedHeadlightMode_) return;
    appliedHeadlightMode_ = headlightMode_;
    ApplyHeadlightMode(headlightMode_);
}

// Flips the flag only. The lamp itself changes at the next UpdateHeadlight.
bool BikeLights::ToggleHighBeam() {
    highBeamOn_ = !highBeamOn_;
    return highBeamOn_;
}

void BikeLights::ShowBrakeLight(bool shown) { SetActive(brakeLight, shown); }

void BikeLights::ApplyHeadlightMode(HeadlightMode mode) {
    if (mode == HeadlightMode::Closed) {
        SetActive(spotLight, false);
        SetActive(tailLight, false);
        return;
    }
    const HeadlightSetting s = SettingFor(*this, mode);
    SetSpotlight(s.spotAngle, s.range, s.intensity);
    SetActive(spotLight, true);
    SetActive(tailLight, true);
}

void BikeLights::SetSpotlight(float spotAngle, float range, float intensity) {
    engine::Light* light = spotLightComponent.Get();
    if (!light) return;
    light->spotAngle = spotAngle;
    light->range = range;
    light->intensity = intensity;
}

void BikeLights::RememberSceneLight() {
    if (!mainLight) {
        if (engine::Object* sun = engine::Object::Find(RideTexts::kMainLightName)) mainLight = sun->GetComponent<engine::Light>();
    }
    // The climate's colour is preferred to the one on the light itself. With neither a climate nor
    // a main light, savedLightColor keeps its earlier value.
    if (const ClimateControl* climate = engine::Object::FindFirstObjectOfType<ClimateControl>()) {
        savedLightColor = climate->currentLightColor;
    } else if (mainLight) {
        savedLightColor = mainLight->color;
    }
    savedFogColor = engine::RenderSettings::fogColor;
    savedAmbientLight = engine::RenderSettings::ambientLight;
    // Puts the light on the remembered colour, so that it matches what level 1 will later restore.
    if (mainLight) mainLight->color = savedLightColor;
}

// The level applies to the remembered colours, not the current ones, so repeated calls do not add
// up: 0.5 twice gives half the light, not a quarter, and 1 brings it all back.
void BikeLights::SetSceneLightLevel(float level, float farClip, engine::Camera* camera) {
    engine::RenderSettings::ambientLight = Dimmed(savedAmbientLight, level);
    engine::RenderSettings::fogColor = Dimmed(savedFogColor, level);
    if (mainLight) mainLight->color = Dimmed(savedLightColor, level);
    if (camera) camera->farClipPlane = farClip;
}

}  // namespace game
