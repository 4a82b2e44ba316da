// Feeds arbitrary bytes, as a damaged store can hold them, to the escaping that every stored text
// goes through before it reaches the log. The result must hold no control character, no
// malformed UTF-8 and no backslash that is not the start of an escape, and must be the input
// itself when that is plain printable text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/PrintableText.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string escaped = engine::PrintableText::Escape(input);
    bool plain = true;
    for (const char c : input) plain = plain && c >= 0x20 && c < 0x7f && c != '\\';
    if (plain) Check(escaped == input);

    for (size_t i = 0; i < escaped.size(); ++i) {
        const auto byte = static_cast<unsigned char>(escaped[i]);
        Check(byte >= 0x20 && byte != 0x7f);
        if (byte == '\\') {
            Check(i + 3 < escaped.size() && escaped[i + 1] == 'x' && IsHex(escaped[i + 2]) && IsHex(escaped[i + 3]));
            i += 3;
        } else if (byte >= 0x80) {
            // A multi-byte sequence kept as it was: it must be well-formed.
            const size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
            Check(byte >= 0xc2 && byte <= 0xf4 && i + length <= escaped.size());
            for (size_t k = 1; k < length; ++k) Check((static_cast<unsigned char>(escaped[i + k]) & 0xc0) == 0x80);
            i += length - 1;
        }
    }
    // Escaping is a function of the bytes alone.
    Check(engine::PrintableText::Escape(input) == escaped);
    return 0;
}
