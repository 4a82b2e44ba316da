/*
 * Measures and draws a label, redoing its layout only when an input has changed. Layout() is the
 * hub: it compares the label with the key of the last layout and, on a difference, takes a new
 * key, turns it into settings, picks the font size and stores the result. Draw, lineCount and
 * resolvedFontSize go through it, while the preferred sizes are measured on the side with some of
 * the box's limits lifted.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Font& Text::ResolvedFont() const {
    if (font) return *font;
    return bold ? *Font::DefaultBold() : *Font::Default();
}

Text::Key Text::CurrentKey() const {
    Key k;
    k.text = text;
    k.font = &ResolvedFont();
    k.fontSize = fontSize;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    k.bestFit = resizeTextForBestFit;
    k.alignment = alignment;
    k.horizontal = horizontalOverflow;
    k.vertical = verticalOverflow;
    k.lineSpacing = lineSpacing;
    if (const RectTransform* rt = rectTransform()) {
        const Rect r = rt->rect();
        k.width = r.width;
        k.height = r.height;
    }
    const Canvas* c = canvas();
    k.scale = c ? c->scaleFactor() : 1.0f;
    return k;
}

TextSettings Text::SettingsFor(const Key& k) const {
    TextSettings s;
    s.font = const_cast<Font*>(k.font);
    s.fontSize = k.fontSize;
    s.scale = k.scale;
    s.width = k.width;
    s.height = k.height;
    s.alignment = k.alignment;
    s.horizontalOverflow = k.horizontal;
    s.verticalOverflow = k.vertical;
    s.lineSpacing = k.lineSpacing;
    return s;
}

// Reads the rectangle and scale just as CurrentKey does, including a scale of 1 without a canvas.
// An input added to Key has to be compared here too, or a change to it would leave the old layout
// in use.
bool Text::LayoutCurrent() const {
    if (!laidOut_ || text != key_.text || &ResolvedFont() != key_.font || fontSize != key_.fontSize ||
        resizeTextForBestFit != key_.bestFit || resizeTextMinSize != key_.minSize || resizeTextMaxSize != key_.maxSize ||
        alignment != key_.alignment || horizontalOverflow != key_.horizontal || verticalOverflow != key_.vertical ||
        lineSpacing != key_.lineSpacing)
        return false;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const Canvas* c = canvas();
    return r.width == key_.width && r.height == key_.height && (c ? c->scaleFactor() : 1.0f) == key_.scale;
}

const TextLayoutResult& Text::Layout() {
    if (LayoutCurrent()) return layout_;
    Key k = CurrentKey();
    TextSettings s = SettingsFor(k);
    // Best fit ignores fontSize and searches between the two limits.
    resolvedSize_ = k.bestFit ? TextLayout::BestFit(k.text, s, k.minSize, k.maxSize) : k.fontSize;
    s.fontSize = resolvedSize_;
    layout_ = TextLayout::Layout(k.text, s, true);
    key_ = std::move(k);
    laidOut_ = true;
    return layout_;
}

int Text::resolvedFontSize() {
    Layout();
    return resolvedSize_;
}

int Text::lineCount() { return Layout().lineCount; }

float Text::preferredWidth() {
    Key k = CurrentKey();
    TextSettings s = SettingsFor(k);
    // With both modes on Overflow the box neither breaks nor drops a line, so only newlines split
    // the text.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Layout(text, s, false).width;
}

float Text::preferredHeight() {
    Key k = CurrentKey();
    TextSettings s = SettingsFor(k);
    s.fontSize = resolvedFontSize();
    // Wrapping stays as set, so a narrower rectangle can give more lines and a greater height;
    // only the dropping of lines is turned off.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Layout(text, s, false).height;
}

void Text::Draw(MeshWriter& out) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || text.empty()) return;
    const TextLayoutResult& l = Layout();
    // Read after Layout(), which has made key_ match the font that the glyphs' page numbers refer
    // to.
    const Font& f = *key_.font;
    const Rect r = rt->rect();
    const Color c = color * tint;
    for (const LaidGlyph& g : l.glyphs) {
        if (g.page < 0 || g.page >= static_cast<int>(f.pages().size())) continue;
        const Vector2 origin{r.x, r.y};
        out.AddQuad(f.pages()[static_cast<std::size_t>(g.page)], origin + g.min, origin + g.max, g.uvMin, g.uvMax, c, true);
    }
}

}  // namespace engine
