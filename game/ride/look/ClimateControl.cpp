/*
 * Dresses the ride for its location and time of day. ApplyClimate picks one climate from the
 * location's list and passes it to helpers that set the sky, lights, fog, materials and weather
 * flags. Several helpers read the location and time from RideSettings again, so both must be set
 * before the call. The results land in shared state: the global render settings, material objects
 * and the rain and snow flags, which keep their values until something writes them again.
 */
#include "game/ride/look/ClimateControl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSettings.h"
#include "game/resources/ClimateTable.h"
#include "game/resources/RideTexts.h"
#include "game/resources/WorldTexts.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

// Traffic bodies by time of day: a lighter grey by day, darker towards night.
float CarGrey(TimeOfDay time) {
    switch (time) {
        case TimeOfDay::Noon: return 0.85f;
        case TimeOfDay::Evening: return 0.55f;
        case TimeOfDay::Night: return 0.35f;
    }
    // A value outside the enum gets the noon grey.
    return 0.85f;
}

void SetAll(const std::vector<std::shared_ptr<engine::Material>>& materials, const engine::Color& color) {
    for (const auto& m : materials) {
        // Empty slots in the material lists are skipped.
        if (m) m->SetColor(RideTexts::kDiffuseColorProperty, color);
    }
}

void SetDayOrEvening(const std::vector<MaterialDayEveningColor>& entries, bool noon) {
    for (const MaterialDayEveningColor& e : entries) {
        // Each entry names its own colour property, so one list can tint different properties on
        // different materials.
        if (e.material) e.material->SetColor(e.colorProperty, noon ? e.dayColor : e.eveningColor);
    }
}

}  // namespace

const std::vector<Climate>& ClimateControl::WeatherList(Location location) const {
    switch (location) {
        case Location::Highway: return highwayWeatherList;
        case Location::Desert: return desertWeatherList;
        case Location::City: return cityWeatherList;
        case Location::Snow: return snowWeatherList;
    }
    // An unknown location falls back to the highway list, so the returned reference is valid in
    // every case.
    return highwayWeatherList;
}

int ClimateControl::FindLightingPreset(std::string_view name) const {
    for (std::size_t i = 0; i < skyboxLightings.size(); ++i) {
        if (skyboxLightings[i].lightingName == name) return static_cast<int>(i);
    }
    // The first match wins when names repeat; -1 means no preset has the name.
    return -1;
}

void ClimateControl::PaintSky(engine::Material& sky, const Climate& climate) {
    sky.SetColor(engine::Material::kSkyTopColor, climate.skyColor);
    // The horizon takes the fog colour, so distant fogged scenery blends into the sky.
    sky.SetColor(engine::Material::kSkyHorizonColor, climate.fogColor);
    sky.SetColor(engine::Material::kSkyBottomColor, climate.bottomColor);
}

void ClimateControl::ApplyClimate() {
    const Location location = RideSettings::location;
    const TimeOfDay time = RideSettings::timeOfDay;
    const std::vector<Climate>& list = WeatherList(location);
    // The time of day is the index into the list, so the order of the climates must follow the
    // enum.
    const std::size_t index = static_cast<std::size_t>(time);
    if (index >= list.size()) {
        engine::Log::Error(std::string(WorldTexts::kNoClimateError) + std::to_string(static_cast<int>(location)));
        // With no climate at all, nothing is changed and the previous look stays. A list that is
        // merely too short goes on with its first entry: index 2 in a list of two uses entry 0.
        if (list.empty()) return;
    }
    const Climate climate = index < list.size() ? list[index] : list.front();

    const bool noon = time == TimeOfDay::Noon;
    // These materials have only day and evening colours, so at night they keep what they had.
    if (time != TimeOfDay::Night) {
        if (location == Location::Desert) SetDayOrEvening(affectedMaterialsDesert, noon);
        if (location == Location::Snow) SetDayOrEvening(affectedMaterialsSnow, noon);
    }
    // The track may be absent; fog, materials and weather are still applied without it.
    const TrackSpecifics* track = engine::Object::FindFirstObjectOfType<TrackSpecifics>();
    // The camera clears to the same colour as the bottom of the sky.
    if (track && track->skyCamera) track->skyCamera->backgroundColor = climate.bottomColor;
    if (track && track->skyMaterial) PaintSky(*track->skyMaterial, climate);
    ApplySkyForClimate(climate);
    ApplyFogAndAmbient(climate);
    ApplyMaterialColors(climate);
    ApplyWeather(climate);
    appliedClimate = climate;
    ApplyCityLook();
    if (location == Location::Highway && highwayMaterial) {
        // The second colour serves both evening and night.
        highwayMaterial->SetColorValue(noon ? highwayColor[0] : highwayColor[1]);
    }
    if (location == Location::Snow && snowMaterial) snowMaterial->SetColorValue(noon ? snowColor[0] : snowColor[1]);
}

void ClimateControl::ApplySkyForClimate(const Climate& climate) {
    // Presets are matched by the climate's weather name, so renaming one side alone leads to the
    // location's default lighting and a warning.
    int preset = FindLightingPreset(climate.weatherName);
    if (preset < 0) {
        engine::Log::Warning(std::string(WorldTexts::kNoLightingPresetWarning) + climate.weatherName);
        preset = FindLightingPreset(ClimateTable::DefaultLighting(RideSettings::location));
    }
    // If the default is missing too, the lights and the sky object stay as they are while the rest
    // of the climate still applies.
    if (preset < 0) return;
    TrackSpecifics* track = engine::Object::FindFirstObjectOfType<TrackSpecifics>();
    ApplyLightingPreset(track ? track->skyObject.Get() : nullptr, track ? track->skyLight.Get() : nullptr, preset,
                        track ? track->directionalLight.Get() : nullptr);
}

void ClimateControl::ApplyLightingPreset(engine::Transform* sky, engine::Light* skyLight, int presetIndex,
                                         engine::Light* directionalLight) {
    // An index outside the list is ignored, which also covers the -1 of a failed search.
    if (presetIndex < 0 || presetIndex >= static_cast<int>(skyboxLightings.size())) return;
    const SkyboxLightings& preset = skyboxLightings[presetIndex];
    // The two lights and the sky object are independent: a null one is skipped and the others are
    // still set.
    if (directionalLight) {
        directionalLight->color = preset.dirLightColor;
        directionalLight->transform().SetLocalEulerAngles(preset.dirLightRotation);
        directionalLight->intensity = preset.intensity;
    }
    if (skyLight) {
        skyLight->intensity = preset.skyLightIntensity;
        skyLight->transform().SetLocalEulerAngles(preset.skyLightRotation);
        skyLight->color = preset.skyLightColor;
    }
    // Recorded even when there is no sky light to colour.
    currentLightColor = preset.skyLightColor;
    if (sky) {
        sky->SetLocalEulerAngles(preset.skyboxRotation);
        sky->SetLocalPosition(preset.skyboxPosition);
    }
}

void ClimateControl::ApplyFogAndAmbient(const Climate& climate) const {
    using engine::RenderSettings;
    RenderSettings::fog = true;
    RenderSettings::fogColor = climate.fogColor;
    RenderSettings::fogMode = climate.fogMode;
    // Linear fog is described by a start and an end distance, the other modes by a density. The
    // values of the unused kind are left untouched.
    if (climate.fogMode == engine::FogMode::Linear) {
        RenderSettings::fogStartDistance = climate.fogStartDistance;
        RenderSettings::fogEndDistance = climate.fogEndDistance;
    } else {
        RenderSettings::fogDensity = climate.fogDensity;
    }
    // Trilight blends three colours by direction, which is why sky, equator and ground are set
    // separately.
    RenderSettings::ambientMode = engine::AmbientMode::Trilight;
    RenderSettings::ambientLight = climate.ambientColor;
    RenderSettings::ambientSkyColor = climate.skyColor;
    RenderSettings::ambientEquatorColor = climate.equatorColor;
    RenderSettings::ambientGroundColor = climate.groundColor;
}

void ClimateControl::ApplyMaterialColors(const Climate& climate) const {
    // Alpha is forced to 1 for this list, while the lists below take the climate's colour with its
    // own alpha.
    SetAll(affectedMaterialsDiffuse, climate.diffuseColor.WithAlpha(1.0f));
    const float g = CarGrey(RideSettings::timeOfDay);
    for (const auto& m : affectedMaterialsCars) {
        // Cars get a neutral grey from the time of day instead of the climate's colour, so the
        // weather does not tint them.
        if (m) m->SetColorValue({g, g, g, 1.0f});
    }
    SetAll(affectedMaterialsCommon, climate.diffuseColor);
    // Only the current location's list is coloured; the materials of the other locations are not
    // touched.
    switch (RideSettings::location) {
        case Location::Highway: SetAll(affectedMaterialsForHighway, climate.diffuseColor); break;
        case Location::Desert: SetAll(affectedMaterialsForDesert, climate.diffuseColor); break;
        case Location::City: SetAll(affectedMaterialsForCity, climate.diffuseColor); break;
        case Location::Snow: SetAll(affectedMaterialsForWinter, climate.diffuseColor); break;
    }
}

void ClimateControl::ApplyWeather(const Climate& climate) const {
    // All four conditions must hold: the player's setting, the climate, the ride's wish and no ban
    // on this component.
    const bool weather = GameSettings::weatherEffects && climate.hasWeatherEffects && RideSettings::weatherWanted &&
                         !weatherForbidden;
    const bool snow = RideSettings::location == Location::Snow;
    // Both flags are written on every call, so earlier weather is cleared, and they are never true
    // together: the same climate snows in the snow location and rains elsewhere.
    RideSettings::isSnowing = weather && snow;
    RideSettings::isRaining = weather && !snow;
}

void ClimateControl::ApplyCityLook() const {
    if (RideSettings::location != Location::City) return;
    const TimeOfDay time = RideSettings::timeOfDay;
    // There is no night set of shaders and textures, so the city materials stay unchanged at
    // night.
    if (time == TimeOfDay::Night) return;
    const bool evening = time == TimeOfDay::Evening;
    for (std::size_t i = 0; i < cityDayMaterial.size(); ++i) {
        engine::Material* m = cityDayMaterial[i].get();
        if (!m) continue;
        // A missing shader leaves the material's current one in place.
        if (const engine::Shader* shader = evening ? cityEveningShader : cityDayShader) m->SetShader(*shader);
        const auto& textures = evening ? cityEveningTexture : cityDayTexture;
        // Textures pair with materials by index. A shorter list or an empty slot keeps the old
        // texture, but the colour below is still set.
        if (i < textures.size() && textures[i]) m->SetMainTexture(textures[i]);
        m->SetColorValue(evening ? cityEveningColor : engine::Color::White());
    }
}

}  // namespace game
