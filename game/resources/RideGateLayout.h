#pragma once
// The checkpoint gates and the finish line that the ride rules copy onto the road in a timed
// career level: their trigger volumes (across every lane and both kerbs), the arch each one is
// drawn as, and the finish line's confetti.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::RideGateLayout {

inline constexpr const char* kCheckPointObject = "CheckPoint";
inline constexpr const char* kFinishLineObject = "FinishLine";
inline constexpr const char* kConfettiObject = "Confetti";

// The trigger spans the widest road with its kerbs; thin along the road.
inline constexpr engine::Vector3 kTriggerSize{44.0f, 8.0f, 1.0f};
inline constexpr engine::Vector3 kTriggerCenter{0.0f, 4.0f, 0.0f};

// The arch: two posts at the kerbs and a banner across.
inline constexpr float kPostX = 11.5f;
inline constexpr engine::Vector3 kPostSize{0.5f, 7.0f, 0.5f};
inline constexpr engine::Vector3 kBannerSize{23.5f, 1.2f, 0.3f};
inline constexpr float kBannerY = 6.6f;
inline constexpr engine::Color kPostColor = engine::Color::Hex(0x30343A);
inline constexpr engine::Color kCheckPointColor = engine::Color::Hex(0x2F9BFF);
inline constexpr engine::Color kFinishColor = engine::Color::Hex(0xF4F4F4);
// The finish line painted on the road: a chequered band.
inline constexpr engine::Vector3 kFinishBandSize{23.0f, 0.02f, 1.6f};
inline constexpr engine::Color kFinishBandColor = engine::Color::Hex(0xE8E8E8);

// Confetti: a burst from the banner, drifting down.
inline constexpr int kConfettiBurst = 160;
inline constexpr float kConfettiLifetime = 3.0f;
inline constexpr float kConfettiSpeedMin = 4.0f;
inline constexpr float kConfettiSpeedMax = 9.0f;
inline constexpr float kConfettiSize = 0.25f;
inline constexpr float kConfettiGravity = 0.3f;
inline constexpr engine::Color kConfettiColor = engine::Color::Hex(0xFFD23F);

}  // namespace game::RideGateLayout
