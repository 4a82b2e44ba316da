#pragma once
// The enumerations shared across the game. Values are stored as 32-bit integers in saves, so
// their numbers never change.
#include <cstdint>

namespace game {

enum class Mode : std::int32_t { Career = 0, Endless = 1, TimeTrial = 2, Relax = 3 };
enum class Location : std::int32_t { Highway = 0, Desert = 1, City = 2, Snow = 3 };
enum class TimeOfDay : std::int32_t { Noon = 0, Evening = 1, Night = 2 };
enum class TrafficDirection : std::int32_t { OneWay = 0, TwoWay = 1 };

enum class MissionObjective : std::int32_t {
    Finish_in_Time = 0,
    Y_Overtakes_in_X_Secs = 1,
    Y_MaxCombo_in_X_Secs = 2,
    Y_Distance_in_X_Secs = 3,
};

enum class MissionState : std::int32_t {
    LockedEasy = 0,
    LockedNormal = 1,
    LockedHard = 2,
    Completed = 3,
    CompletedWithStar = 4,
    ReadyEasy = 5,
    ReadyNormal = 6,
    ReadyHard = 7,
};

enum class AdTransition : std::int32_t {
    None, Splash2Home, Home2Settings, Settings2Home, PauseTo, GameWinTo, GameFailTo, Play2Win, Play2Fail,
    Garage2Home, Home2Garage, Garage2Modes, Modes2Garage, Home2Modes, Modes2Home, Modes2Levels, Levels2Modes,
    Modes2Track, Track2Modes, MenuScene2Game,
};

enum class AdRewardType : std::int32_t { None, Cash, DoubleReward, Revive, Bike };

enum class BannerPlacement : std::int32_t {
    Adaptive_Default, Adaptive_Gameplay, Adaptive_Revive, Adaptive_Win, Square_Revive, Square_Win,
};
enum class BannerType : std::int32_t { Standard, Adaptive, MediumRectangle, None };

enum class ControlScheme : std::int32_t { Tilt = 0, Buttons = 1, Handlebar = 2, Gamepad = 3 };
enum class SpeedUnit : std::int32_t { Kmh = 0, Mph = 1 };
enum class QualityLevel : std::int32_t { High = 0, Medium = 1, Low = 2 };
enum class UnlockMethod : std::int32_t { Cash = 0, Gold = 1, Level = 2, RewardedAd = 3 };
enum class VehicleKind : std::int32_t { Car = 0, Bus = 1, Truck = 2 };

enum class RaceState : std::int32_t { Running = 0, Finished = 1 };
enum class StartPhase : std::int32_t { Blinking = 0, Going = 1 };
enum class ThrottleMode : std::int32_t { Auto = 0, Manual = 1 };
enum class GearMode : std::int32_t { Auto = 0, Manual = 1 };
enum class SteeringInversion : std::int32_t { Normal = 0, Invert = 1 };

// The camera views, as the stored view mode holds them.
inline constexpr int kViewFirstPerson = 0;
inline constexpr int kViewThirdPerson = 1;

// Number of values of each stored enumeration, for range checks of loaded values.
template <class E>
struct EnumCount;
template <> struct EnumCount<Mode> { static constexpr int value = 4; };
template <> struct EnumCount<Location> { static constexpr int value = 4; };
template <> struct EnumCount<TimeOfDay> { static constexpr int value = 3; };
template <> struct EnumCount<TrafficDirection> { static constexpr int value = 2; };
template <> struct EnumCount<MissionObjective> { static constexpr int value = 4; };
template <> struct EnumCount<MissionState> { static constexpr int value = 8; };
template <> struct EnumCount<ControlScheme> { static constexpr int value = 4; };
template <> struct EnumCount<SpeedUnit> { static constexpr int value = 2; };
template <> struct EnumCount<QualityLevel> { static constexpr int value = 3; };
template <> struct EnumCount<UnlockMethod> { static constexpr int value = 4; };
template <> struct EnumCount<ThrottleMode> { static constexpr int value = 2; };
template <> struct EnumCount<GearMode> { static constexpr int value = 2; };
template <> struct EnumCount<SteeringInversion> { static constexpr int value = 2; };

// The enumeration value of a stored integer, or the fallback when the integer names none
// (a tampered or newer save must not produce an out-of-range value).
template <class E>
constexpr E EnumFromInt(int value, E fallback) {
    return (value >= 0 && value < EnumCount<E>::value) ? static_cast<E>(value) : fallback;
}

}  // namespace game
