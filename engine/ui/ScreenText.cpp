/*
 * Collects text labels in one shared queue and turns them into quads when asked to draw. Label
 * stores a copy of its arguments, DrawQueued lays out and emits the entries in the order they were
 * asked for and then empties the queue, and Reset empties it without drawing.
 */
#include "engine/ui/ScreenText.h"

#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/MeshWriter.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {
struct Label {
    ScreenRect rect;
    std::string text;
    ScreenTextStyle style;
};

std::vector<Label>& Queue() {
    static std::vector<Label> queue;
    return queue;
}
}  // namespace

void ScreenText::Label(const ScreenRect& rect, std::string_view text, const ScreenTextStyle& style) {
    // The text is copied because the caller's characters need not live until the queue is drawn.
    Queue().push_back({rect, std::string(text), style});
}

ScreenRect ScreenText::FromTopLeft(float x, float y, float width, float height) {
    // On a screen 1080 high, y 10 and height 20 give a bottom edge at 1080 - 10 - 20 = 1050.
    return {x, static_cast<float>(ScreenDrawList::screenHeight) - y - height, width, height};
}

void ScreenText::DrawQueued(ScreenDrawList& list) {
    const Matrix4x4 identity = Matrix4x4::Identity();
    MeshWriter writer(list, identity, Color::White(), nullptr);
    for (const auto& l : Queue()) {
        const ScreenTextStyle& st = l.style;
        if (st.background.a > 0.0f) {
            const Vector2 w = Sprites::WhiteUV();
            writer.AddQuad(Sprites::WhiteTexture(), {l.rect.x, l.rect.y}, {l.rect.x + l.rect.width, l.rect.y + l.rect.height}, w, w,
                           st.background);
        }
        Font& font = st.monospace ? *Font::DefaultMonospace() : (st.bold ? *Font::DefaultBold() : *Font::Default());
        TextSettings s;
        s.font = &font;
        s.fontSize = st.fontSize;
        s.width = l.rect.width;
        s.height = l.rect.height;
        s.alignment = st.alignment;
        const TextLayoutResult r = TextLayout::Layout(l.text, s, true);
        const Vector2 origin{l.rect.x, l.rect.y};
        auto draw = [&](Vector2 offset, Color c) {
            for (const LaidGlyph& g : r.glyphs)
                writer.AddQuad(font.pages()[static_cast<std::size_t>(g.page)], origin + offset + g.min, origin + offset + g.max,
                               g.uvMin, g.uvMax, c, true);
        };
        // The shadow goes first so that the text lies over it, and its alpha follows the text's,
        // so a fading label fades both.
        if (st.shadow) draw({1, -1}, Color{0, 0, 0, 0.7f * st.color.a});
        draw({0, 0}, st.color);
    }
    Queue().clear();
}

void ScreenText::Reset() { Queue().clear(); }

}  // namespace engine
