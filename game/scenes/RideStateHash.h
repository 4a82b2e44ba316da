#pragma once
// One 64-bit number for the state a ride has reached, so two rides can be told apart or shown
// to be the same: equal rides (same selection, seed, input and build) give equal hashes, in
// one process or in two. What goes in is listed once, in Compute.
#include <cstdint>

namespace game {

class RideStateHash {
public:
    static std::uint64_t Compute();
};

}  // namespace game
