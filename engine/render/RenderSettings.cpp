/*
 * Works out how much fog covers a point and how much ambient light a surface gets from the shared
 * static settings, and puts those settings back to their defaults.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 0.0f;
    distance = std::max(distance, 0.0f);
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // From 0 to 300, a distance of 75 leaves 225 / 300 = 0.75 visible, so the fog is 0.25.
            // A span of zero or less becomes a hard step at the end distance instead of a
            // division.
            visible = span <= 0.0f ? (distance >= fogEndDistance ? 0.0f : 1.0f) : (fogEndDistance - distance) / span;
            break;
        }
        case FogMode::Exponential:
            visible = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float d = fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

Color RenderSettings::AmbientFor(const Vector3& normal) {
    Color c = ambientLight;
    if (ambientMode == AmbientMode::Trilight) {
        const float up = std::clamp(normal.y, -1.0f, 1.0f);
        // Both halves meet at the equator colour when up is 0; a normal with y = -0.25 takes a
        // quarter of the ground colour.
        c = up >= 0.0f ? Color::Lerp(ambientEquatorColor, ambientSkyColor, up)
                       : Color::Lerp(ambientEquatorColor, ambientGroundColor, -up);
    }
    return (c * ambientIntensity).WithAlpha(1.0f);
}

// Repeats the initial values in the header, so a default changed there must change here too.
void RenderSettings::Reset() {
    fog = false;
    fogColor = Color::Hex(0x808080);
    fogMode = FogMode::ExponentialSquared;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    fogDensity = 0.01f;
    ambientMode = AmbientMode::Flat;
    ambientLight = Color::Hex(0x363A42);
    ambientSkyColor = Color::Hex(0x7A8FB0);
    ambientEquatorColor = Color::Hex(0x4A4E55);
    ambientGroundColor = Color::Hex(0x2B2A28);
    ambientIntensity = 1.0f;
    skybox.reset();
}

}  // namespace engine
