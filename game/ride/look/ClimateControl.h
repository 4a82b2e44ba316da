#pragma once
// Gives a ride scene the look of its location and time of day: the climate (fog, ambient, sky
// background, weather), the sky and lighting preset, the colours of shared materials and the
// city's day or evening buildings.
//
// One per ride scene, reached through GetInstance.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/resources/Climate.h"
#include "game/resources/GameTypes.h"
#include "game/resources/SkyboxLightings.h"
#include "game/state/CreateSingleton.h"

namespace game {

// A material whose colour property changes between day and evening.
struct MaterialDayEveningColor {
    std::shared_ptr<engine::Material> material;
    std::string colorProperty;
    engine::Color dayColor;
    engine::Color eveningColor;
};

class ClimateControl : public CreateSingleton<ClimateControl> {
public:
    // --- climates per location, indexed by time of day (0 Noon, 1 Evening, 2 Night) ---
    std::vector<Climate> highwayWeatherList;
    std::vector<Climate> desertWeatherList;
    std::vector<Climate> cityWeatherList;
    std::vector<Climate> snowWeatherList;

    // --- shared materials ---
    // Traffic bodies: a grey by time of day.
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsCars;
    // Take the climate's diffuse colour in the diffuse property.
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsDiffuse;
    // Take the diffuse colour, everywhere or in one location.
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsCommon;
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsForHighway;
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsForDesert;
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsForCity;
    std::vector<std::shared_ptr<engine::Material>> affectedMaterialsForWinter;
    // Day or evening colours in the desert and the snow (Noon and Evening only).
    std::vector<MaterialDayEveningColor> affectedMaterialsDesert;
    std::vector<MaterialDayEveningColor> affectedMaterialsSnow;

    // --- the city's buildings: day or evening look, texture i for material i ---
    std::vector<std::shared_ptr<engine::Material>> cityDayMaterial;
    std::vector<std::shared_ptr<engine::Texture>> cityDayTexture;
    std::vector<std::shared_ptr<engine::Texture>> cityEveningTexture;
    // Built-in shaders (they live as long as the program).
    const engine::Shader* cityDayShader = nullptr;
    const engine::Shader* cityEveningShader = nullptr;
    engine::Color cityEveningColor;

    // --- location materials: entry 0 at Noon, entry 1 at Evening and Night ---
    std::shared_ptr<engine::Material> highwayMaterial;
    std::array<engine::Color, 2> highwayColor;
    std::shared_ptr<engine::Material> snowMaterial;
    std::array<engine::Color, 2> snowColor;

    // --- sky and light ---
    // The 12 presets.
    std::vector<SkyboxLightings> skyboxLightings;
    // The sky light's colour of the applied preset; the bike's tunnel fades start from it.
    engine::Color currentLightColor;
    // The climate applied last (traffic reads its sun side).
    Climate appliedClimate;
    // Set in a scene that must have neither rain nor snow.
    bool weatherForbidden = false;

    // Called by the ride rules on the first frame.
    void ApplyClimate();
    void ApplyLightingPreset(engine::Transform* sky, engine::Light* skyLight, int presetIndex,
                             engine::Light* directionalLight);

    // The climate list of a location.
    const std::vector<Climate>& WeatherList(Location location) const;
    // Index of the preset with this name, -1 when none has it.
    int FindLightingPreset(std::string_view name) const;
    // The sky's gradient of a climate: its ambient sky colour overhead, its fog at the horizon,
    // its background colour below.
    static void PaintSky(engine::Material& sky, const Climate& climate);

private:
    // Selects the preset named by the climate (or the location's default) and applies it.
    void ApplySkyForClimate(const Climate& climate);
    void ApplyFogAndAmbient(const Climate& climate) const;
    void ApplyMaterialColors(const Climate& climate) const;
    void ApplyWeather(const Climate& climate) const;
    void ApplyCityLook() const;
};

}  // namespace game
