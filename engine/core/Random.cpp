/*
 * Produces repeatable random numbers: a seed is spread into four state words, each raw draw
 * advances them, and the int, float and vector helpers all consume such draws. Named streams are
 * made on first request and kept in a map, each seeded by mixing the global seed with a hash of
 * its name.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
std::uint64_t HashName(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

constexpr std::uint64_t kDefaultGlobalSeed = 20261230ull;
std::uint64_t globalSeed = kDefaultGlobalSeed;
std::map<std::string, std::unique_ptr<Random>, std::less<>>& Streams() {
    static std::map<std::string, std::unique_ptr<Random>, std::less<>> streams;
    return streams;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix maps distinct inputs to distinct outputs, so the four words differ and cannot all
    // be zero, a state xoshiro would never leave.
    std::uint64_t x = seed;
    for (auto& v : s_) v = SplitMix(x);
}

std::uint64_t Random::NextU64() {
    // xoshiro256**
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::RangeInclusive(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Worked in 64 bits because the full int range has a span of 2^32. For 1 to 6 the span is 6
    // and the limit 2^64 - 4, a multiple of 6; a draw with r % 6 == 4 gives 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling keeps the draw unbiased.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216,
// still below 1.
float Random::Value() { return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24); }

float Random::Range(float lo, float hi) {
    const float v = lo + (hi - lo) * Value();
    // Rounding can land on hi when the range is coarse in float; keep the upper end open.
    if (lo < hi && v >= hi) return std::nextafter(hi, lo);
    if (hi < lo && v <= hi) return std::nextafter(hi, lo);
    return v;
}

// Points of the cube outside the sphere are redrawn, three draws a try, so the number of draws
// used varies from call to call.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 v{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Random& Random::Stream(std::string_view purpose) {
    auto& streams = Streams();
    auto it = streams.find(purpose);
    if (it == streams.end()) {
        it = streams.emplace(std::string(purpose), std::make_unique<Random>(globalSeed ^ HashName(purpose))).first;
    }
    return *it->second;
}

void Random::SetGlobalSeed(std::uint64_t seed) {
    globalSeed = seed;
    // Streams are reseeded in place: references handed out by Stream stay valid, but their
    // sequences start over.
    for (auto& [name, stream] : Streams()) stream->Seed(globalSeed ^ HashName(name));
}

void Random::ResetToClassDefaults() { SetGlobalSeed(kDefaultGlobalSeed); }

// Creating a stream changes the result even before anything is drawn from it.
std::uint64_t Random::Fingerprint() {
    std::uint64_t x = globalSeed;
    std::uint64_t hash = SplitMix(x);
    // The map keeps its streams in name order, so equal states give equal hashes.
    for (const auto& [name, stream] : Streams()) {
        x = hash ^ HashName(name);
        hash = SplitMix(x);
        for (const std::uint64_t word : stream->s_) {
            x = hash ^ word;
            hash = SplitMix(x);
        }
    }
    return hash;
}

}  // namespace engine
