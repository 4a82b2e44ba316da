#pragma once
// What cache_crash_writer writes, shared with the test that kills it: generation g of the one
// cached file is its number on the first line, then a filler that differs for every g, large
// enough that a kill often lands in the middle of writing it.
#include <cstdlib>
#include <optional>
#include <string>

namespace cachecrash {

constexpr const char* kFileName = "picture.bin";
constexpr std::size_t kFillerBytes = 2u * 1024u * 1024u;
// The writer's output: one byte when it starts, one after each write that completed.
constexpr char kStartedByte = 'o';
constexpr char kWrittenByte = 's';

inline std::string Contents(int g) {
    const std::string number = std::to_string(g);
    return number + "\n" + std::string(kFillerBytes, static_cast<char>('a' + g % 26)) + number;
}

// The generation that `bytes` are, whole; nothing when they are not one.
inline std::optional<int> GenerationOf(const std::string& bytes) {
    const int g = std::atoi(bytes.c_str());
    if (g <= 0 || bytes != Contents(g)) return std::nullopt;
    return g;
}

}  // namespace cachecrash
