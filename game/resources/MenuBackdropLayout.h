#pragma once
// The menu's showroom behind the screens: a dark floor with a lit turntable, the bike stands
// along it, the selected bike on the middle one, and the camera on its parent, which the garage
// turns. Units are metres.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::MenuBackdropLayout {

// The camera's parent stands at the turntable's centre; the camera looks at the bike from the
// front, a little from above, with the bike a little above the middle of the picture (the home
// screen's bike name and rating stand under it).
inline constexpr engine::Vector3 kPivot{0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector3 kCameraLocal{0.0f, 1.75f, 5.6f};
inline constexpr engine::Vector3 kLookAt{0.0f, 0.35f, 0.0f};
inline constexpr float kFieldOfView = 36.0f;
inline constexpr engine::Color kBackground = engine::Color::Hex(0x0b1020);

inline constexpr engine::Color kAmbient = engine::Color::Hex(0x39425a);
inline constexpr engine::Vector3 kKeyLightEuler{42.0f, 205.0f, 0.0f};
inline constexpr float kKeyLightIntensity = 1.15f;
inline constexpr engine::Color kKeyLightColour = engine::Color::Hex(0xfff1de);
inline constexpr engine::Vector3 kRimLightEuler{20.0f, 35.0f, 0.0f};
inline constexpr float kRimLightIntensity = 0.55f;
inline constexpr engine::Color kRimLightColour = engine::Color::Hex(0x7fa8ff);

inline constexpr engine::Vector3 kFloorSize{40.0f, 0.2f, 40.0f};
inline constexpr float kFloorY = -0.1f;
inline constexpr engine::Color kFloorColour = engine::Color::Hex(0x151b2a);
inline constexpr float kTurntableRadius = 1.55f;
inline constexpr float kTurntableHeight = 0.06f;
inline constexpr engine::Color kTurntableColour = engine::Color::Hex(0x2a3348);
inline constexpr float kRingRadius = 1.59f;
inline constexpr float kRingHeight = 0.025f;
inline constexpr engine::Color kRingColour = engine::Color::Hex(0xb8801c);
// The back wall and the glowing strip along its foot.
inline constexpr engine::Vector3 kWallSize{80.0f, 12.0f, 0.2f};
inline constexpr engine::Vector3 kWallAt{0.0f, 6.0f, -7.0f};
inline constexpr engine::Color kWallColour = engine::Color::Hex(0x05070d);
inline constexpr engine::Vector3 kStripSize{80.0f, 0.06f, 0.05f};
inline constexpr engine::Vector3 kStripAt{0.0f, 0.04f, -6.85f};
inline constexpr engine::Color kStripColour = engine::Color::Hex(0xc98a1e);

// The stands (the garage shows its bikes on them); the selected bike stands on the first.
inline constexpr engine::Vector3 kStands[] = {{0.0f, 0.0f, 0.0f}, {4.6f, 0.0f, -2.4f}, {-4.6f, 0.0f, -2.4f}};
// The bike turns slowly on the turntable, degrees per second; it shows its front and its right
// side first.
inline constexpr float kBikeYaw = 58.0f;
inline constexpr float kTurnSpeed = 6.0f;

}  // namespace game::MenuBackdropLayout
