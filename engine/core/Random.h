#pragma once
// Seedable random numbers. Each purpose (traffic, sound picks, ...) draws from its own stream,
// so adding draws for one purpose does not change the sequence of another; every stream is
// derived from one global seed.
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    // Uniform in [lo, hi], both ends included; the bounds may come in either order.
    int RangeInclusive(int lo, int hi);
    // Uniform in [0, 1).
    float Value();
    // Uniform in [lo, hi).
    float Range(float lo, float hi);
    // Uniform inside the unit sphere (length at most 1).
    Vector3 InsideUnitSphere();

    // The stream for a purpose, seeded from the global seed and the purpose's name.
    static Random& Stream(std::string_view purpose);
    // Reseeds every stream (existing and future) from this seed.
    static void SetGlobalSeed(std::uint64_t seed);
    // Back to the start-up global seed, every stream reseeded from it (tests).
    static void ResetToClassDefaults();
    // A hash of the global seed and of where every stream stands (by name), without drawing:
    // equal when the same seed drew the same numbers; for state hashes of determinism tests.
    static std::uint64_t Fingerprint();

private:
    std::uint64_t s_[4]{};
};

}  // namespace engine
