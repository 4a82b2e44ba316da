/*
 * Init builds two programs and one vertex array fed by a single buffer; Draw then refills that
 * buffer for each batch it draws and issues one triangle call for it. A batch goes through the
 * effect program only when its greyscale or shine would show, and through the plain one otherwise.
 * The program in use is tracked in a local, so a run of like batches needs no switch. Init must
 * have succeeded before Draw is called.
 */
#include "engine/backend/ScreenListRenderer.h"

#include <cmath>
#include <cstddef>

#include "engine/backend/GpuCache.h"
#include "engine/backend/ScreenListShaders.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

ScreenListRenderer::~ScreenListRenderer() {
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool ScreenListRenderer::Init(std::string& error) {
    if (!program_.Build(ScreenListShaders::kVertex, ScreenListShaders::kFragment, error)) return false;
    if (!plain_.Build(ScreenListShaders::kVertex, ScreenListShaders::kPlainFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Vertex is eight 4-byte floats, so the stride is 32 and the attributes start at bytes 0, 8
    // and 16; locations 0 to 2 match the vertex shader.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    for (GlProgram* p : {&program_, &plain_}) {
        p->Use();
        glUniform1i(p->Uniform("uTexture"), 0);
    }
    return true;
}

int ScreenListRenderer::Draw(const ScreenDrawList& list, int width, int height, GpuCache& textures) {
    const auto& batches = list.batches();
    if (batches.empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that coverage accumulates: 0.5 drawn over 1.0 gives 0.5 +
    // 1.0 × 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The order matters: program_ comes last, so it is the one in use when `bound` starts out
    // pointing at it.
    for (GlProgram* p : {&plain_, &program_}) {
        p->Use();
        glUniform2f(p->Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    }
    const GlProgram* bound = &program_;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Binding the vertex array does not restore this binding, and glBufferData below writes to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLint greyscale = program_.Uniform("uGreyscale"), shineColor = program_.Uniform("uShineColor");
    const GLint shineBand = program_.Uniform("uShineBand"), shineHalfWidth = program_.Uniform("uShineHalfWidth");
    int calls = 0;
    for (const ScreenBatch& b : batches) {
        if (b.vertices.empty()) continue;
        if (b.clip) {
            if (b.clipRect.width <= 0 || b.clipRect.height <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(b.clipRect.x)), static_cast<GLint>(std::floor(b.clipRect.y)),
                      static_cast<GLsizei>(std::ceil(b.clipRect.width)), static_cast<GLsizei>(std::ceil(b.clipRect.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const ScreenEffect& fx = b.effect;
        const float strength = fx.shine ? fx.shineColor.a : 0.0f;
        GlProgram* wanted = fx.greyscale != 0.0f || strength > 0.0f ? &program_ : &plain_;
        if (wanted != bound) {
            wanted->Use();
            bound = wanted;
        }
        if (wanted == &program_) {
            glUniform1f(greyscale, fx.greyscale);
            glUniform4f(shineColor, fx.shineColor.r, fx.shineColor.g, fx.shineColor.b, strength);
            glUniform3f(shineBand, fx.shineNormal.x, fx.shineNormal.y, fx.shineOffset);
            // The shader's smoothstep is undefined when its two edges meet, so a half width of 0
            // or less becomes 1 pixel.
            glUniform1f(shineHalfWidth, fx.shineHalfWidth > 0.0f ? fx.shineHalfWidth : 1.0f);
        }
        vertices_.clear();
        for (const ScreenVertex& v : b.vertices)
            vertices_.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
        textures.TextureFor(b.texture);
        // Each call gives the buffer a new store, so earlier draws keep the vertices they were
        // issued with.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        ++calls;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace engine
