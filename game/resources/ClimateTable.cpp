#include "game/resources/ClimateTable.h"

#include "engine/render/RenderSettings.h"
#include "game/resources/WorldTexts.h"

namespace game {

namespace {

using engine::Color;
using engine::FogMode;
namespace T = WorldTexts;

// A climate row: preset name; fog colour, mode, start, end, density; ambient, diffuse, sky
// background (bottom), ambient sky, equator and ground; the sun's side; weather allowed.
Climate Row(const char* name, unsigned fog, FogMode mode, float start, float end, float density, unsigned ambient,
            unsigned diffuse, unsigned bottom, unsigned sky, unsigned equator, unsigned ground, SunSide sun,
            bool weather) {
    return Climate{name,
                   Color::Hex(fog),
                   mode,
                   start,
                   end,
                   density,
                   Color::Hex(ambient),
                   Color::Hex(diffuse),
                   Color::Hex(bottom),
                   Color::Hex(sky),
                   Color::Hex(equator),
                   Color::Hex(ground),
                   sun,
                   weather};
}

constexpr FogMode kLinear = FogMode::Linear;
constexpr FogMode kExp = FogMode::Exponential;

}  // namespace

std::vector<Climate> ClimateTable::ForLocation(Location location) {
    switch (location) {
        case Location::Highway:
            // Green hills under a clear blue sky; a rainy orange dusk; a wet blue night.
            return {Row(T::kLightingHighwayNoon, 0xBFD3E6, kLinear, 70, 190, 0, 0x8A96A8, 0xFFFFFF, 0x9FC3E8, 0x7FA8D8,
                        0xB8C4C8, 0x5E6B4A, SunSide::Left, false),
                    Row(T::kLightingHighwayEvening, 0xE0A27A, kLinear, 50, 180, 0, 0x8A6A60, 0xF2C9A8, 0xF0A060, 0x6A6FA8,
                        0xD08A66, 0x4A3A30, SunSide::Right, true),
                    Row(T::kLightingHighwayNight, 0x141B2A, kLinear, 25, 170, 0, 0x1E2638, 0x5A6A8A, 0x0A1020, 0x1A2440,
                        0x151C2C, 0x0C0E12, SunSide::Middle, true)};
        case Location::Desert:
            // Sand haze at noon, a burning sunset, a cold violet night; never rain.
            return {Row(T::kLightingDesertNoon, 0xE8D6B0, kLinear, 80, 195, 0, 0xA89878, 0xFFF4E0, 0xE6D2A8, 0x8FB8E0,
                        0xE0C8A0, 0xA07A50, SunSide::Right, false),
                    Row(T::kLightingDesertEvening, 0xE89A60, kLinear, 60, 185, 0, 0x9A6A50, 0xF5B888, 0xF08848, 0x7A5A90,
                        0xE08A58, 0x5A3A28, SunSide::Left, false),
                    Row(T::kLightingDesertNight, 0x1A1620, kLinear, 30, 175, 0, 0x2A2434, 0x6A6078, 0x120E1C, 0x221C38,
                        0x2A2030, 0x100C0C, SunSide::Middle, false)};
        case Location::City:
            // Grey city haze, a pink-orange evening with rain, a dark night lit by the street.
            return {Row(T::kLightingCityNoon, 0xB8BEC4, kExp, 0, 0, 0.010f, 0x8C9098, 0xF4F4F0, 0xB0C4D8, 0x8EA6C4,
                        0xA8ACB0, 0x54565A, SunSide::Left, false),
                    Row(T::kLightingCityEvening, 0x9A7A8A, kExp, 0, 0, 0.012f, 0x6A5A6A, 0xE8B8A0, 0xD87A58, 0x4A4A80,
                        0xA06A6A, 0x2A2430, SunSide::Right, true),
                    Row(T::kLightingCityNight, 0x101420, kExp, 0, 0, 0.015f, 0x1A1E2C, 0x7080A0, 0x080A14, 0x141A30,
                        0x1C2030, 0x0A0A0E, SunSide::Middle, true)};
        case Location::Snow:
            // White mist over the snow, a lilac dusk, a blue night; snow at every time.
            return {Row(T::kLightingSnowNoon, 0xDCE6F0, kExp, 0, 0, 0.011f, 0xA0AABC, 0xFFFFFF, 0xC8D8EC, 0x9CB8DC,
                        0xD8E0EA, 0xB8C0CC, SunSide::Left, true),
                    Row(T::kLightingSnowEvening, 0xB8A0B8, kExp, 0, 0, 0.013f, 0x807088, 0xE0C0D0, 0xE0A0A0, 0x6A6AA0,
                        0xC09AB0, 0x7A7088, SunSide::Right, true),
                    Row(T::kLightingSnowNight, 0x1A2030, kExp, 0, 0, 0.016f, 0x283040, 0x8090B0, 0x0E1424, 0x1C2640,
                        0x202838, 0x303848, SunSide::Middle, true)};
    }
    return {};
}

std::vector<SkyboxLightings> ClimateTable::LightingPresets() {
    // name; sky light intensity, colour, rotation; sky object rotation and position; directional
    // light intensity, colour, rotation. The sun shines from the climate's sun side: a light
    // turned to +yaw travels right, so its shadows fall right. The noon sun stands high behind
    // the rider; the evening sun low ahead on its side; the moon ahead.
    struct P {
        const char* name;
        float skyIntensity;
        unsigned skyColor;
        float pitch;
        float yaw;
        float intensity;
        unsigned lightColor;
    };
    const P rows[] = {
        {T::kLightingHighwayNoon, 1.0f, 0xFFFFFF, 55.0f, 35.0f, 1.15f, 0xFFF4E0},
        {T::kLightingHighwayEvening, 0.8f, 0xFFC89A, 10.0f, -150.0f, 0.9f, 0xFFB070},
        {T::kLightingHighwayNight, 0.35f, 0x9AB0E0, 18.0f, 180.0f, 0.25f, 0x8FA8D8},
        {T::kLightingDesertNoon, 1.1f, 0xFFF8E8, 65.0f, -30.0f, 1.3f, 0xFFF0D0},
        {T::kLightingDesertEvening, 0.8f, 0xFFB080, 8.0f, 150.0f, 0.95f, 0xFF9A58},
        {T::kLightingDesertNight, 0.3f, 0xA8A0D0, 20.0f, 180.0f, 0.2f, 0x9A90C8},
        {T::kLightingCityNoon, 0.9f, 0xF0F4FF, 50.0f, 40.0f, 1.0f, 0xFFF6E8},
        {T::kLightingCityEvening, 0.7f, 0xFFA888, 12.0f, -150.0f, 0.8f, 0xFF9A70},
        {T::kLightingCityNight, 0.3f, 0x8890C0, 18.0f, 180.0f, 0.18f, 0x7A88B8},
        {T::kLightingSnowNoon, 1.0f, 0xF4F8FF, 35.0f, 40.0f, 1.1f, 0xF0F4FF},
        {T::kLightingSnowEvening, 0.75f, 0xF0B8C8, 8.0f, -150.0f, 0.8f, 0xF0A8A0},
        {T::kLightingSnowNight, 0.35f, 0xA0B8E8, 18.0f, 180.0f, 0.25f, 0x98B0E8},
    };
    std::vector<SkyboxLightings> presets;
    for (const P& r : rows) {
        const engine::Vector3 turn{r.pitch, r.yaw, 0.0f};
        presets.push_back({r.name, r.skyIntensity, Color::Hex(r.skyColor), turn, turn, {0.0f, 0.0f, 0.0f}, r.intensity,
                           Color::Hex(r.lightColor), turn});
    }
    return presets;
}

std::string_view ClimateTable::DefaultLighting(Location location) {
    switch (location) {
        case Location::Highway: return T::kLightingHighwayNoon;
        case Location::Desert: return T::kLightingDesertNoon;
        case Location::City: return T::kLightingCityNoon;
        case Location::Snow: return T::kLightingSnowNoon;
    }
    return T::kLightingHighwayNoon;
}

}  // namespace game
