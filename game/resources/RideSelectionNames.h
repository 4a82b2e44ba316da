#pragma once
// The names the command line and the ride's summary give the ride selection's values.
#include <cstddef>

#include "game/resources/GameTypes.h"

namespace game::RideSelectionNames {

template <class E>
struct Name {
    const char* text;
    E value;
};

inline constexpr Name<Mode> kModes[] = {
    {"career", Mode::Career}, {"endless", Mode::Endless}, {"timetrial", Mode::TimeTrial}, {"relax", Mode::Relax}};
inline constexpr Name<Location> kLocations[] = {{"highway", Location::Highway},
                                                {"desert", Location::Desert},
                                                {"city", Location::City},
                                                {"snow", Location::Snow}};
inline constexpr Name<TimeOfDay> kTimesOfDay[] = {
    {"noon", TimeOfDay::Noon}, {"evening", TimeOfDay::Evening}, {"night", TimeOfDay::Night}};
inline constexpr Name<TrafficDirection> kDirections[] = {{"oneway", TrafficDirection::OneWay},
                                                         {"twoway", TrafficDirection::TwoWay}};

// The name of a value; "?" for a value outside the table (a cast integer).
template <class E, std::size_t N>
constexpr const char* NameOf(const Name<E> (&names)[N], E value) {
    for (const Name<E>& name : names) {
        if (name.value == value) return name.text;
    }
    return "?";
}

}  // namespace game::RideSelectionNames
