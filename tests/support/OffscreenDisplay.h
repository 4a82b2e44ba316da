#pragma once
// An offscreen desktop driver for drawing tests: SDL's offscreen video driver with Mesa's
// software renderer, so it needs no display and no GPU. When no GL context can be made the
// test fails, loudly, unless OVERTAKE_ALLOW_NO_GL=1 says that this machine may skip drawing
// tests (a developer's machine without Mesa).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/DesktopDriver.h"
#include "engine/math/Color.h"

namespace testsupport {

class OffscreenDisplay {
public:
    // Opens the driver; check `driver` (null when it could not open) and `whyNot`.
    OffscreenDisplay(int width, int height) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        engine::DesktopOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        driver = engine::DesktopDriver::Open(options, whyNot);
    }
    static bool MaySkip() {
        const char* allow = std::getenv("OVERTAKE_ALLOW_NO_GL");
        return allow != nullptr && std::string(allow) == "1";
    }

    std::unique_ptr<engine::DesktopDriver> driver;
    std::string whyNot;
};

// Pixels read back from a drawn frame, (0, 0) at the bottom-left.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    engine::Color At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1.0f};
    }
};

}  // namespace testsupport

// Opens an offscreen display into `display`, or ends the test: a failure in CI and by default,
// a skip with the reason when OVERTAKE_ALLOW_NO_GL=1.
#define OPEN_OFFSCREEN_OR_END(display)                                                                      \
    do {                                                                                                    \
        if (!(display).driver) {                                                                            \
            if (testsupport::OffscreenDisplay::MaySkip()) GTEST_SKIP() << "no OpenGL: " << (display).whyNot; \
            FAIL() << "cannot draw offscreen (set OVERTAKE_ALLOW_NO_GL=1 to skip): " << (display).whyNot;   \
        }                                                                                                   \
    } while (false)
