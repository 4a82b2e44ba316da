#include "engine/storage/PrintableText.h"

#include <cstdint>

namespace engine {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// Characters that are well-formed but show nothing of themselves, or change how the rest of the
// line is shown: controls, separators, the invisible format characters (direction marks and
// overrides, zero-width spaces and joiners, the byte order mark, tags, ...) and noncharacters.
bool IsInvisible(std::uint32_t codePoint) {
    struct Range {
        std::uint32_t first, last;
    };
    static constexpr Range kInvisible[] = {
        {0x80, 0x9f},       {0xad, 0xad},       {0x600, 0x605},     {0x61c, 0x61c},     {0x6dd, 0x6dd},
        {0x70f, 0x70f},     {0x890, 0x891},     {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},
        {0x2028, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfdd0, 0xfdef},   {0xfeff, 0xfeff},
        {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
        {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
    };
    if ((codePoint & 0xfffe) == 0xfffe) return true;  // U+FFFE, U+FFFF and their kin in every plane
    for (const Range& range : kInvisible) {
        if (codePoint >= range.first && codePoint <= range.last) return true;
    }
    return false;
}

// Length of the well-formed UTF-8 sequence of two to four bytes at the start of `text` and its
// code point; 0 when the bytes there are not one (overlong forms and surrogates included).
std::size_t SequenceAt(std::string_view text, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Sequence length, smallest code point that needs it, and the payload bits of the lead byte.
    struct Form {
        std::size_t length;
        std::uint32_t minimum;
        unsigned char payloadMask;
    };
    Form form{};
    if (lead >= 0xc2 && lead <= 0xdf) {
        form = {2, 0x80, 0x1f};
    } else if (lead >= 0xe0 && lead <= 0xef) {
        form = {3, 0x800, 0x0f};
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        form = {4, 0x10000, 0x07};
    } else {
        return 0;
    }
    const std::size_t length = form.length;
    const std::uint32_t minimum = form.minimum;
    codePoint = lead & form.payloadMask;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return 0;
        codePoint = (codePoint << 6) | (byte & 0x3f);
    }
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

}  // namespace

std::string PrintableText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
                out += static_cast<char>(byte);
            } else {
                AppendEscaped(out, byte);
            }
            text.remove_prefix(1);
            continue;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = SequenceAt(text, codePoint);
        if (length == 0 || IsInvisible(codePoint)) {
            // Escape one byte and look again at the next: a malformed byte must not swallow the
            // well-formed text after it.
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i) AppendEscaped(out, static_cast<unsigned char>(text[i]));
            text.remove_prefix(escaped);
            continue;
        }
        out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

std::string PrintableText::Quoted(std::string_view text) { return "'" + Escape(text) + "'"; }

}  // namespace engine
