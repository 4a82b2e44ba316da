#pragma once
// The immediate-mode text overlay (the frame-rate display, the bike's debug overlay): code
// asks for a label during the frame and it is drawn once, over every canvas, at the end of
// that frame. Rectangles are screen pixels, origin bottom-left; sizes are pixels.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct ScreenTextStyle {
    int fontSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool monospace = false;
    // A box behind the text (transparent: none).
    Color background = Color::Clear();
    // A dark copy one pixel below and right, so the text reads on any scene.
    bool shadow = true;
};

class ScreenText {
public:
    static void Label(const ScreenRect& rect, std::string_view text, const ScreenTextStyle& style = {});
    // A rectangle given from the screen's top-left corner (what overlays usually want).
    static ScreenRect FromTopLeft(float x, float y, float width, float height);
    // Draws this frame's labels and forgets them (the UI module, after the canvases).
    static void DrawQueued(ScreenDrawList& list);
    static void Reset();
};

}  // namespace engine
