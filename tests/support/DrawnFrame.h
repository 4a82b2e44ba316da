#pragma once
// Draws the current frame on an offscreen display, reads it back and writes it to the test
// build folder (OVERTAKE_TEST_BINARY_DIR) under `file`, to be looked at.
#include <cstdlib>
#include <string>

#include "engine/backend/Screenshot.h"
#include "tests/support/OffscreenDisplay.h"

namespace testsupport {

inline Frame DrawAndKeep(OffscreenDisplay& display, const std::string& file) {
    display.driver->Draw();
    Frame frame{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) {
        engine::Screenshot::WritePng(std::string(dir) + "/" + file, frame.width, frame.height, frame.rgba);
    }
    return frame;
}

}  // namespace testsupport
