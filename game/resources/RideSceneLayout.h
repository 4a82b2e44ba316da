#pragma once
// Where the ride scene's own objects stand before the ride moves them: the cameras, the lights
// and the city's street lights. The builders of the ride scene take every value they place from
// here (one row for every ride scene; the look of each location and light, its sky and fog
// colours, belongs to the climate table).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::RideSceneLayout {

// The main camera starts behind and above the bike's start (the bike starts at z 0, in the
// first lane right of the centre), looking down the road.
inline constexpr engine::Vector3 kMainCameraPosition{1.48092f, 2.1f, -4.6f};
// Degrees about x (down) and y, as Euler angles.
inline constexpr engine::Vector3 kMainCameraEuler{9.0f, 0.0f, 0.0f};
inline constexpr float kMainCameraFieldOfView = 60.0f;
inline constexpr float kMainCameraNear = 0.3f;
inline constexpr float kMainCameraFar = 600.0f;
// The sky camera draws the sky dome from the origin before the main camera draws the world over
// it; the main camera's yaw is copied onto it.
inline constexpr engine::Vector3 kSkyCameraPosition{0.0f, 0.0f, 0.0f};
inline constexpr float kSkyCameraDepth = -1.0f;
inline constexpr float kMainCameraDepth = 0.0f;

// The main (sun or moon) light's direction as Euler angles, by day and by night.
inline constexpr engine::Vector3 kMainLightEulerDay{50.0f, -30.0f, 0.0f};
inline constexpr engine::Vector3 kMainLightEulerNight{35.0f, 20.0f, 0.0f};
// The main light's colour and strength until the climate sets its own.
inline constexpr engine::Color kMainLightColorDay = engine::Color::Hex(0xFFF4E0);
inline constexpr engine::Color kMainLightColorNight = engine::Color::Hex(0x8CA0D0);
inline constexpr float kMainLightIntensityDay = 1.1f;
inline constexpr float kMainLightIntensityNight = 0.35f;
// The sky light points straight down.
inline constexpr engine::Vector3 kSkyLightEuler{90.0f, 0.0f, 0.0f};

// City street lights: pairs on both kerbs, from the start down the road.
inline constexpr int kStreetLightPairs = 12;
inline constexpr float kStreetLightSpacing = 40.0f;
inline constexpr float kStreetLightFirstZ = 20.0f;
inline constexpr float kStreetLightKerbX = 9.6f;
inline constexpr float kStreetLightHeight = 6.5f;
// Each post's lamp: a warm cone shining down onto the road.
inline constexpr engine::Vector3 kStreetLightEuler{90.0f, 0.0f, 0.0f};
inline constexpr engine::Color kStreetLightColor = engine::Color::Hex(0xFFC27A);
inline constexpr float kStreetLightIntensity = 1.6f;
inline constexpr float kStreetLightRange = 16.0f;
inline constexpr float kStreetLightSpotAngle = 110.0f;

}  // namespace game::RideSceneLayout
