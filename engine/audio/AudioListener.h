#pragma once
// The listener: a master volume over every source.
namespace engine {

struct AudioListener {
    static inline float volume = 1.0f;
    static void Reset() { volume = 1.0f; }
};

}  // namespace engine
