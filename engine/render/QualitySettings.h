#pragma once
// The engine's graphics quality level: 0 (lowest) to 5 (highest).
namespace engine {

class QualitySettings {
public:
    static constexpr int kLevelCount = 6;
    static int GetQualityLevel() { return level_; }
    // Levels outside 0..5 are clamped.
    static void SetQualityLevel(int level) { level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level); }
    static void Reset() { level_ = 3; }

private:
    static inline int level_ = 3;
};

}  // namespace engine
