#pragma once
// The bike's lights: the headlight with its mode for the time of day and the tunnel, the tail
// light that goes with it, the brake light, and the scene's light that a tunnel's shadow dims
// (ambient light, main light, fog and the camera's far clip). Part of the bike (BikeController
// owns one and drives it).
//
// The light objects, the intensities and the far clips are scene values; the mode, the long
// beam and the scene's remembered light are the running state, which only the bike changes.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/resources/RideTypes.h"
#include "game/ride/common/RideEngineTypes.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class BikeController;

class BikeLights {
public:
    // --- the headlight ---
    bool hasSpotlight = true;
    engine::Ref<engine::Object> spotLight;
    engine::Ref<engine::Object> tailLight;
    // The light on spotLight (found there when not set).
    engine::Ref<engine::Light> spotLightComponent;
    // Intensity of each mode.
    float longInLightIntensity = 0.8f;
    float shortInDarkIntensity = 4.2f;
    float longInDarkIntensity = 4.5f;
    float shortInTunnelIntensity = 1.5f;
    float longInTunnelIntensity = 1.7f;
    // Shown while the brake is held.
    engine::Ref<engine::Object> brakeLight;

    // --- the scene's light in a tunnel ---
    // The scene's main light (found by its name when not set).
    engine::Ref<engine::Light> mainLight;
    float farClipOutside = 200.0f;
    float farClipInTunnel = 500.0f;

    // --- the running state ---
    HeadlightMode headlightMode() const { return headlightMode_; }
    bool highBeamOn() const { return highBeamOn_; }

private:
    friend class BikeController;

    // The headlight dimmed and off, its mode closed (the ride's first frame).
    void SwitchOff();
    // The mode for the time of day and the tunnel, applied when it changed.
    void UpdateHeadlight(bool noon, bool inTunnel);
    bool ToggleHighBeam();
    void ShowBrakeLight(bool shown);
    // Remembers the scene's light as it is now (its climate's light colour where there is one).
    void RememberSceneLight();
    // The scene's ambient light, main light and fog at this share of what was remembered, and
    // the camera's far clip.
    void SetSceneLightLevel(float level, float farClip, engine::Camera* camera);

    void ApplyHeadlightMode(HeadlightMode mode);
    void SetSpotlight(float spotAngle, float range, float intensity);

    HeadlightMode headlightMode_ = HeadlightMode::Closed;
    HeadlightMode appliedHeadlightMode_ = HeadlightMode::Closed;
    bool highBeamOn_ = false;
    engine::Color savedAmbientLight;
    engine::Color savedLightColor;
    engine::Color savedFogColor;
};

}  // namespace game
