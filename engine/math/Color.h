#pragma once

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    constexpr bool operator==(const Color& o) const = default;
};

}  // namespace engine
