#pragma once
// The enumerations and physics layers shared by the ride's components and the tables that lay
// them out. The ride selection and race enumerations (Mode, RaceState, StartPhase, ThrottleMode,
// GearMode, VehicleKind, ...) are in GameTypes.h.
#include <cstdint>

namespace game {

// The bike's wheelie cycle: Charging -> Charged -> Preparing -> Wheeling -> Charging.
enum class WheelieState : std::int32_t { Preparing = 0, Charging = 1, Charged = 2, Wheeling = 3 };

// The side of a traffic vehicle that the bike touched.
enum class HitSide : std::int32_t { Left = 0, Right = 1, Back = 2 };

// The bike's headlight: off, or short or long beam for daylight, darkness and tunnels.
enum class HeadlightMode : std::int32_t {
    Closed = 0,
    LongInLight = 1,
    ShortInDark = 2,
    LongInDark = 3,
    ShortInTunnel = 4,
    LongInTunnel = 5,
};

// The score multiplier state: fast or in the opposite lane (One), both (Two), or wheeling.
enum class ScoreBoost : std::int32_t { None = 0, One = 1, Two = 2, Wheelie = 3 };

// What an on-screen ride control does.
enum class ControlButtonKind : std::int32_t {
    Horn = 0,
    LookLeft = 1,
    LookRight = 2,
    GearUp = 3,
    GearDown = 4,
    WheelsUp = 5,
    LeftArrow = 6,
    RightArrow = 7,
    Throttle = 8,
    Brake = 9,
    Light = 10,
};

// A traffic vehicle keeps its lane or moves into another.
enum class TrafficCarState : std::int32_t { GoingForward = 0, ChangingLane = 1 };

// Which piece of the current road group is appended next.
enum class RoadGroupStage : std::int32_t { Starting = 0, Inner = 1, Ending = 2 };

// Where the sun stands in a climate; traffic shadows fall to the other side.
enum class SunSide : std::int32_t { Left = 0, Middle = 1, Right = 2 };

// Physics layers of the player's bike: its body (the rider's bones ignore it) and its trigger
// volume (checkpoints react only to it).
inline constexpr int kBikeBodyLayer = 8;
inline constexpr int kBikeTriggerLayer = 12;
// The ground under the road: what a thrown rider lands on (the bike's trigger volume,
// which skims it, ignores it).
inline constexpr int kGroundLayer = 9;

}  // namespace game
