#pragma once
// Scene-wide lighting and fog. Game code sets these (a location's look at night, in rain, in
// a tunnel); the desktop renderer reads them every frame.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode {
    Flat,     // ambientLight everywhere
    Trilight  // ambientSkyColor from above, ambientEquatorColor sideways, ambientGroundColor below
};

struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor = Color::Hex(0x808080);
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogStartDistance = 0.0f;  // Linear
    static inline float fogEndDistance = 300.0f;  // Linear
    static inline float fogDensity = 0.01f;       // Exponential, ExponentialSquared

    static inline AmbientMode ambientMode = AmbientMode::Flat;
    static inline Color ambientLight = Color::Hex(0x363A42);
    static inline Color ambientSkyColor = Color::Hex(0x7A8FB0);
    static inline Color ambientEquatorColor = Color::Hex(0x4A4E55);
    static inline Color ambientGroundColor = Color::Hex(0x2B2A28);
    static inline float ambientIntensity = 1.0f;

    // The sky drawn by cameras that clear to the skybox (a Sky-shader material, or any other
    // material: its colour then fills the sky); null clears to the camera's background colour.
    static inline std::shared_ptr<Material> skybox;

    // How much fog covers a point at this distance from the camera: 0 clear, 1 only fog.
    static float FogFactor(float distance);
    // Ambient light on a surface facing `normal` (unit), intensity included.
    static Color AmbientFor(const Vector3& normal);

    static void Reset();
};

}  // namespace engine
