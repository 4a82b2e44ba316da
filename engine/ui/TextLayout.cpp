/*
 * Turns a string into measured lines and, on request, placed glyph quads. Layout decodes the text,
 * breaks each paragraph into lines, decides how many are shown and whether everything fits, then
 * aligns and places the glyphs. It works in whole-pixel font sizes and a box scaled to pixels, and
 * converts back to local units only when it writes results. BestFit runs the same Layout without
 * glyphs at trial sizes and reads just its verdict.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace engine {

namespace {

struct Line {
    std::size_t begin, end;  // [begin, end) of the codepoints, trailing spaces excluded
    float width;             // pixels
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

class Measurer {
public:
    // A null font is accepted: each advance and kern is then zero, so every line measures zero
    // wide.
    Measurer(Font* font, int px) : font_(font), px_(px) {}
    float Advance(char32_t c) { return font_ ? font_->Glyph(c, px_, false).advance : 0.0f; }
    float Kern(char32_t a, char32_t b) { return font_ ? font_->Kerning(a, b, px_) : 0.0f; }
    float Width(const std::u32string& s, std::size_t begin, std::size_t end) {
        float w = 0.0f;
        // Kerning counts only between neighbours inside the range, so the first codepoint of a
        // line is not kerned against the end of the line before.
        for (std::size_t i = begin; i < end; ++i) w += Advance(s[i]) + (i > begin ? Kern(s[i - 1], s[i]) : 0.0f);
        return w;
    }

private:
    Font* font_;
    int px_;
};

// Breaks one paragraph [begin, end) into lines no wider than maxWidth (when wrapping).
void BreakParagraph(const std::u32string& s, std::size_t begin, std::size_t end, bool wrap, float maxWidth,
                    Measurer& m, std::vector<Line>& lines, bool& brokeWord) {
    std::size_t lineBegin = begin;
    while (true) {
        // The remainder becomes the last line when it fits or when wrapping is off. An empty
        // paragraph also ends here and gives one empty line, which keeps blank lines in the text.
        if (!wrap || m.Width(s, lineBegin, end) <= maxWidth) {
            std::size_t e = end;
            while (e > lineBegin && IsSpace(s[e - 1])) --e;
            lines.push_back({lineBegin, e, m.Width(s, lineBegin, e)});
            return;
        }
        // Grow the line one codepoint at a time; remember the last space.
        std::size_t lastSpace = std::string::npos;
        std::size_t i = lineBegin;
        float w = 0.0f;
        for (; i < end; ++i) {
            const float next = w + m.Advance(s[i]) + (i > lineBegin ? m.Kern(s[i - 1], s[i]) : 0.0f);
            if (IsSpace(s[i])) lastSpace = i;
            // Spaces may run past the edge, since they are trimmed from the line's end. With
            // 10-pixel glyphs and a width of 50, "hello world" passes the space at 60, stops at
            // the w, and goes back to the space: "hello" is the line and "world" starts the next.
            if (next > maxWidth && !IsSpace(s[i])) break;
            w = next;
        }
        std::size_t lineEnd, nextBegin;
        if (lastSpace != std::string::npos && lastSpace > lineBegin) {
            lineEnd = lastSpace;
            nextBegin = lastSpace;
        } else {
            // A word longer than the line: break inside it, keeping at least one codepoint.
            lineEnd = nextBegin = std::max(i, lineBegin + 1);
            // Makes the layout count as not fitting, so best fit prefers a smaller size to a split
            // word.
            brokeWord = true;
        }
        while (lineEnd > lineBegin && IsSpace(s[lineEnd - 1])) --lineEnd;
        lines.push_back({lineBegin, lineEnd, m.Width(s, lineBegin, lineEnd)});
        while (nextBegin < end && IsSpace(s[nextBegin])) ++nextBegin;
        // Only trailing spaces were left, so no empty line is added for them.
        if (nextBegin >= end) return;
        lineBegin = nextBegin;
    }
}

// Column and Row read the anchor as numbered row by row from the top, three to a row: 5 gives
// column 2 and row 1, the right end of the middle row.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

// A size of 14 at scale 1.5 gives 21 pixels. The clamp holds the result within the font's limits,
// so beyond them a larger scale no longer adds pixels.
int TextLayout::PixelSize(int fontSize, float scale) {
    const float px = std::round(static_cast<float>(fontSize) * std::fabs(scale));
    return std::clamp(static_cast<int>(px), Font::kMinPixelSize, Font::kMaxPixelSize);
}

std::u32string TextLayout::DecodeUtf8(std::string_view in) {
    std::u32string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut off by the end of the input is refused before its missing bytes are read.
        bool ok = i + static_cast<std::size_t>(extra) < in.size();
        for (int k = 1; ok && k <= extra; ++k) {
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC.
            const auto b = static_cast<unsigned char>(in[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so the bytes after it are decoded afresh and a good
            // character following a broken one is kept.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextLayoutResult TextLayout::Layout(std::string_view utf8, const TextSettings& st, bool withGlyphs) {
    TextLayoutResult result;
    // The floor keeps the division below finite when the scale is zero.
    const float scale = std::max(std::fabs(st.scale), 1e-4f);
    const int px = PixelSize(st.fontSize, scale);
    const float unit = 1.0f / scale;
    const std::u32string text = DecodeUtf8(utf8);
    Measurer m(st.font, px);
    const FontMetrics fm = st.font ? st.font->Metrics(px) : FontMetrics{};
    const float boxW = st.width * scale, boxH = st.height * scale;
    const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap;

    std::vector<Line> lines;
    bool brokeWord = false;
    std::size_t p = 0;
    // The <= lets a newline at the very end open one more, empty line: "a\n" gives two. Empty text
    // also passes through once, and its single line is removed after the loop.
    while (p <= text.size()) {
        std::size_t e = text.find(U'\n', p);
        if (e == std::u32string::npos) e = text.size();
        BreakParagraph(text, p, e, wrap, std::max(boxW, 0.0f), m, lines, brokeWord);
        p = e + 1;
    }
    if (text.empty()) lines.clear();

    const float lineHeight = fm.lineHeight * st.lineSpacing;
    std::size_t shown = lines.size();
    if (st.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
        // A box 50 pixels high with 20-pixel lines shows 2. The small allowance keeps rounding in
        // the scaled height from dropping a line that fits exactly.
        const auto fitting = static_cast<std::size_t>(std::floor((boxH + 0.01f) / lineHeight));
        shown = std::min(shown, fitting);
    }
    result.fits = !brokeWord && shown == lines.size();
    float widest = 0.0f;
    for (std::size_t i = 0; i < shown; ++i) widest = std::max(widest, lines[i].width);
    // Width is checked in Overflow mode too, where lines are not wrapped. Only the lines shown are
    // measured.
    if (widest > boxW + 0.01f) result.fits = false;
    const float blockH = static_cast<float>(shown) * lineHeight;
    result.lineCount = static_cast<int>(shown);
    result.width = widest * unit;
    result.height = blockH * unit;
    if (!withGlyphs || st.font == nullptr || !st.font->available()) return result;

    // Heights count up from the box's bottom edge, and top is the upper edge of the text block.
    // For a box of 100 and a block of 40 it is 100, 70 or 40 for the upper, middle and lower rows.
    float top = boxH;  // upper
    if (Row(st.alignment) == 1) top = (boxH + blockH) * 0.5f;
    if (Row(st.alignment) == 2) top = blockH;
    // Half of what the line height leaves over around the glyphs' ascent and descent, so the text
    // sits in the middle of its line.
    const float gap = (fm.lineHeight - (fm.ascent - fm.descent)) * 0.5f;
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines[li];
        float x = 0.0f;
        if (Column(st.alignment) == 1) x = (boxW - line.width) * 0.5f;
        if (Column(st.alignment) == 2) x = boxW - line.width;
        // Line starts and baselines are rounded while still in pixels; rounding after the
        // conversion to local units would not land on whole pixels.
        x = std::round(x);
        const float baseline = std::round(top - static_cast<float>(li) * lineHeight - gap - fm.ascent);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) x += m.Kern(text[i - 1], text[i]);
            const GlyphInfo& g = st.font->Glyph(text[i], px, true);
            if (g.hasBitmap) {
                LaidGlyph lg;
                lg.min = Vector2{x + static_cast<float>(g.left), baseline + static_cast<float>(g.top - g.height)} * unit;
                lg.max = Vector2{x + static_cast<float>(g.left + g.width), baseline + static_cast<float>(g.top)} * unit;
                lg.uvMin = g.uvMin;
                lg.uvMax = g.uvMax;
                lg.page = g.page;
                result.glyphs.push_back(lg);
            }
            x += g.advance;
        }
    }
    return result;
}

int TextLayout::BestFit(std::string_view utf8, TextSettings st, int minSize, int maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    int lo = minSize, hi = maxSize, best = minSize;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to
    // 40 it tries 25; if that fits it is kept and 33 is next, otherwise 17.
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        st.fontSize = mid;
        if (Layout(utf8, st, false).fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
