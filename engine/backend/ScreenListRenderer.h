#pragma once
// Draws the screen-space draw list (the UI) over the frame: its batches in order,
// alpha-blended without depth, each with its texture, its clip rectangle (scissored) and its
// effect (greyscale and shine, per pixel). Needs a current GL context from Init to destruction.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/backend/GlProgram.h"

namespace engine {

class GpuCache;
class ScreenDrawList;

class ScreenListRenderer {
public:
    ScreenListRenderer() = default;
    ScreenListRenderer(const ScreenListRenderer&) = delete;
    ScreenListRenderer& operator=(const ScreenListRenderer&) = delete;
    ~ScreenListRenderer();

    // Builds the programs (with the effects, and plain) and buffers; false with a reason when
    // the GL cannot.
    bool Init(std::string& error);
    // Draws the list into the current framebuffer of this size in pixels, taking textures
    // from `textures`; returns the number of draw calls.
    int Draw(const ScreenDrawList& list, int width, int height, GpuCache& textures);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    GlProgram program_, plain_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
