#pragma once
// Where a frame's drawing goes, pass by pass: the processor time summed over every thread of the
// process (a software renderer draws on threads of its own), the wall time, and the fragments
// that passed the depth test (how often the screen was covered). Each pass is waited for before
// and after, so a profiled frame runs slower than an ordinary one: for measuring, not playing.
// Needs a current GL context.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PassCost {
    std::string name;
    double cpuMs = 0.0;
    double wallMs = 0.0;
    std::uint64_t fragments = 0;
    int drawCalls = 0;
};

class PassProfiler {
public:
    PassProfiler() = default;
    PassProfiler(const PassProfiler&) = delete;
    PassProfiler& operator=(const PassProfiler&) = delete;
    ~PassProfiler();

    void SetEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Starts a frame's measurement: the passes of the last frame are forgotten.
    void BeginFrame();
    // Opens a pass (closing the one still open); `drawCalls` is the frame's count so far.
    void Begin(const char* name, int drawCalls);
    // Closes the open pass, if any.
    void End(int drawCalls);
    const std::vector<PassCost>& passes() const { return passes_; }

private:
    bool enabled_ = false;
    bool open_ = false;
    GLuint query_ = 0;
    double cpuStart_ = 0.0, wallStart_ = 0.0;
    int drawCallsStart_ = 0;
    std::vector<PassCost> passes_;
};

}  // namespace engine
