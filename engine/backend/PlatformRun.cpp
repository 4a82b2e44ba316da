#include "engine/backend/PlatformRun.h"

#include <cstdio>
#include <cstdlib>

#include "engine/backend/DesktopDriver.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/input/InputScript.h"
#include "engine/net/HttpClient.h"

namespace engine {

namespace {
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}
}  // namespace

bool PlatformRun::DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

RunOutcome PlatformRun::Run(const RunOptions& options) {
    RunOutcome outcome;
    if (!options.inputScriptPath.empty()) {
        auto script = InputScript::Load(options.inputScriptPath, outcome.error);
        if (!script) return outcome;
        InputScript::Play(std::move(*script));
    }
    const bool screenshot = !options.screenshotPath.empty();
    const int headlessFrames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;

    if (screenshot || !options.headless) {
        if (!screenshot && !DisplayAvailable()) {
            std::fputs("overtake: no display to open a window on; running headless\n", stderr);
        } else {
            DesktopOptions desktop;
            desktop.width = options.width;
            desktop.height = options.height;
            desktop.offscreen = screenshot;
            auto driver = DesktopDriver::Open(desktop, outcome.error);
            if (driver) {
                outcome.windowed = true;
                const int frames = screenshot ? headlessFrames : options.frames;
                // The screenshot is of the last frame: asked for before it is drawn.
                if (screenshot && frames > 1) outcome.framesRun = driver->Run(frames - 1, options.afterFrame);
                if (screenshot) {
                    // A run that its caller ended early (a ride at its results) is pictured on
                    // the frame after its last; a closed window ends it with no picture.
                    const bool endedEarly = outcome.framesRun < frames - 1;
                    driver->RequestScreenshot(options.screenshotPath);
                    if (driver->RunFrame()) {
                        ++outcome.framesRun;
                        if (!endedEarly && options.afterFrame) options.afterFrame();
                    }
                    outcome.ok = driver->screenshotWritten();
                    if (!outcome.ok) outcome.error = "the screenshot '" + options.screenshotPath + "' was not written";
                } else {
                    // A window's frames never wait for a download; headless and screenshot runs
                    // take each response at the frame after it was asked for.
                    const HttpClient::Delivery delivery = HttpClient::delivery;
                    HttpClient::delivery = HttpClient::Delivery::WhenReady;
                    outcome.framesRun = driver->Run(frames, options.afterFrame);
                    HttpClient::delivery = delivery;
                    outcome.ok = true;
                }
                return outcome;
            }
            if (screenshot) {
                outcome.error = "cannot draw offscreen: " + outcome.error;
                return outcome;
            }
            std::fprintf(stderr, "overtake: cannot open a window (%s); running headless\n", outcome.error.c_str());
            outcome.error.clear();
        }
    }
    HeadlessDriver driver;
    outcome.framesRun = driver.Run(headlessFrames, options.afterFrame);
    outcome.ok = true;
    return outcome;
}

}  // namespace engine
