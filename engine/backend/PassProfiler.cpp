/*
 * Brackets each pass with glFinish, clock readings and a sample query. One query object serves all
 * passes, since at most one is open and its result is read before the next begins.
 */
#include "engine/backend/PassProfiler.h"

#include <ctime>

namespace engine {

namespace {
double Milliseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}
}  // namespace

PassProfiler::~PassProfiler() {
    if (query_ != 0) glDeleteQueries(1, &query_);
}

void PassProfiler::BeginFrame() {
    passes_.clear();
    open_ = false;
}

void PassProfiler::Begin(const char* name, int drawCalls) {
    if (!enabled_) return;
    // Only one GL_SAMPLES_PASSED query can be active at a time, so an open pass must end first.
    End(drawCalls);
    if (query_ == 0) glGenQueries(1, &query_);
    glFinish();
    passes_.push_back({name, 0.0, 0.0, 0, 0});
    drawCallsStart_ = drawCalls;
    cpuStart_ = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    wallStart_ = Milliseconds(CLOCK_MONOTONIC);
    glBeginQuery(GL_SAMPLES_PASSED, query_);
    open_ = true;
}

void PassProfiler::End(int drawCalls) {
    if (!enabled_ || !open_) return;
    open_ = false;
    glEndQuery(GL_SAMPLES_PASSED);
    // Waits for queued work before the clocks are read, so its cost lands in this pass.
    glFinish();
    PassCost& pass = passes_.back();
    pass.cpuMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_;
    pass.wallMs = Milliseconds(CLOCK_MONOTONIC) - wallStart_;
    pass.drawCalls = drawCalls - drawCallsStart_;
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
    pass.fragments = samples;
}

}  // namespace engine
