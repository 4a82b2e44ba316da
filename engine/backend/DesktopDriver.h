#pragma once
// The desktop: a resizable SDL window with an OpenGL 3.3 core context (functions through
// libepoxy), the forward renderer, OpenAL sound, and input from the window's events and game
// controllers. Frames are paced to Application::targetFrameRate (as fast as the display's
// refresh allows when it is not set). Minimising the window pauses the application
// (OnApplicationPause(true), no frames run) until it is restored; closing it stops the driver.
//
// Offscreen (SDL's offscreen video driver and Mesa), the same frames are drawn into an
// invisible surface, without sound or pacing: screenshots, drawing tests, benchmarks. Each
// frame waits for the one before it to be drawn, so at most one is queued.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Driver.h"

namespace engine {

class ForwardRenderer;
class SdlInput;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool offscreen = false;  // sets SDL_VIDEODRIVER=offscreen unless a video driver is chosen
    bool sound = true;       // ignored offscreen
    bool vsync = true;       // ignored offscreen
    std::string title = "Overtake";
};

class DesktopDriver final : public Driver {
public:
    // The driver, or null with the reason in `error` (no display, no OpenGL 3.3, ...). Only one
    // may be open at a time.
    static std::unique_ptr<DesktopDriver> Open(const DesktopOptions& options, std::string& error);
    ~DesktopDriver() override;
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    bool BeginFrame() override;
    float FrameTime() override;
    void EndFrame() override;
    bool DrawsFrames() const override { return true; }

    // Draws the current state into the back buffer without showing it (drawing tests).
    void Draw();
    // Waits until the GL has finished drawing (benchmarks).
    void Finish() const;
    // The last drawn frame's pixels (RGBA, rows bottom up).
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the next frame drawn by EndFrame to a PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    // Whether the last requested screenshot was written.
    bool screenshotWritten() const { return screenshotWritten_; }
    // Writes the last drawn frame now.
    bool SaveScreenshot(const std::string& path) const;

    int width() const { return drawableWidth_; }
    int height() const { return drawableHeight_; }
    const std::string& glRenderer() const { return glRenderer_; }
    const std::string& glVersion() const { return glVersion_; }
    bool soundOpen() const { return soundOpen_; }
    const ForwardRenderer& renderer() const { return *renderer_; }
    ForwardRenderer& renderer() { return *renderer_; }

private:
    DesktopDriver() = default;
    void UpdateSize();
    bool HandleWindowEvent(const void* sdlEvent);
    bool WaitWhileMinimised();
    void WaitForLastFrame();

    DesktopOptions options_;
    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    std::unique_ptr<ForwardRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    std::string glRenderer_, glVersion_;
    bool soundOpen_ = false;
    bool closed_ = false;
    bool minimised_ = false;
    std::uint64_t lastFrameStart_ = 0;
    std::uint64_t frameStart_ = 0;
    std::string screenshotPath_;
    bool screenshotWritten_ = false;
    void* lastFrame_ = nullptr;  // GLsync: the fence after the frame last shown offscreen
};

}  // namespace engine
