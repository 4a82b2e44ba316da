#pragma once
// A text label in a rectangle: size, alignment, colour, wrapping, truncation or overflow, and
// best fit (the largest size between a minimum and a maximum that fits). Drawn from the font's
// glyph atlas at the canvas's pixel scale, so it stays crisp on any window size. Without the
// font file the label still measures (with estimated metrics) but draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text : public Graphic {
public:
    std::string text;
    // Null: the default face (its bold cut when `bold`).
    std::shared_ptr<Font> font;
    bool bold = false;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    Font& ResolvedFont() const;
    // The size the text is drawn at: fontSize, or the best fit.
    int resolvedFontSize();
    // The width of the text on one line per paragraph, and its height at the current width.
    float preferredWidth();
    float preferredHeight();
    // Lines drawn at the current size and rectangle.
    int lineCount();

    void Draw(MeshWriter& out) override;

private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false;
        TextAnchor alignment{};
        HorizontalWrapMode horizontal{};
        VerticalWrapMode vertical{};
        float lineSpacing = 0, width = 0, height = 0, scale = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    // Whether the last layout still holds (checked without copying the text).
    bool LayoutCurrent() const;
    TextSettings SettingsFor(const Key& key) const;
    // Lays the text out again when anything it depends on changed.
    const TextLayoutResult& Layout();

    Key key_;
    bool laidOut_ = false;
    int resolvedSize_ = 0;
    TextLayoutResult layout_;
};

}  // namespace engine
