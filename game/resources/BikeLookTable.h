#pragma once
// How the player's bikes are drawn: each catalogue bike's paint, and the colours of the parts
// every bike shares (tyres, frame, seat, chrome, lamps). The shapes follow the bike's chassis
// (wheel centres, lamp positions, width), so only colours and a few proportions live here.
#include <span>

#include "engine/math/Color.h"

namespace game::BikeLookTable {

// Paint of the catalogue's bikes in catalogue order; bikes beyond the list repeat it.
inline constexpr engine::Color kPaint[] = {
    engine::Color::Hex(0xC8312B), engine::Color::Hex(0x2F6BD8), engine::Color::Hex(0xF2B705),
    engine::Color::Hex(0x1E9E5A), engine::Color::Hex(0xE8E8E8), engine::Color::Hex(0x202225),
    engine::Color::Hex(0xE0621B), engine::Color::Hex(0x7B3FC4), engine::Color::Hex(0x12A4B8),
    engine::Color::Hex(0xB01E5C),
};

inline constexpr engine::Color kTyre = engine::Color::Hex(0x1A1A1C);
inline constexpr engine::Color kFrame = engine::Color::Hex(0x3A3D42);
inline constexpr engine::Color kSeat = engine::Color::Hex(0x151515);
inline constexpr engine::Color kChrome = engine::Color::Hex(0xB8BEC6);
inline constexpr engine::Color kDashboard = engine::Color::Hex(0x0E1014);
inline constexpr engine::Color kHeadLamp = engine::Color::Hex(0xFFF6D8);
inline constexpr engine::Color kTailLamp = engine::Color::Hex(0xFF2A1A);

// Proportions, metres.
inline constexpr float kTyreWidth = 0.16f;
inline constexpr float kFrameWidth = 0.22f;
inline constexpr float kTankWidth = 0.36f;
inline constexpr float kTankLength = 0.55f;
inline constexpr float kTankHeight = 0.24f;
inline constexpr float kSeatLength = 0.6f;
inline constexpr float kSeatWidth = 0.3f;
inline constexpr float kBarWidth = 0.7f;
inline constexpr float kLampSize = 0.16f;
inline constexpr float kGlossPaint = 0.7f;

// The hands' animator: a squeeze of the clutch or the brake lever, and the twist of the throttle.
inline constexpr const char* kLeftHandObject = "LeftHandAnimator";
inline constexpr const char* kRightHandObject = "RightHandAnimator";
inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kSqueezeState = "Squeeze";
inline constexpr const char* kTwistState = "Twist";
inline constexpr float kSqueezeSeconds = 0.25f;

}  // namespace game::BikeLookTable
