#pragma once
// Text from a file or the environment made safe to write to the log or a terminal.
//
// Saved keys, type names and paths can hold any bytes; written to stderr as they are, a damaged
// key could move the cursor, change colours or split one message into two lines, and an
// invisible character could make one key read as another. Escape keeps printable ASCII and
// well-formed UTF-8 of visible characters, and writes every other byte as \xNN: control
// characters (C0, DEL and C1), the line and paragraph separators, the invisible format
// characters (the controls and marks of text direction, zero-width spaces and joiners, the byte
// order mark, the soft hyphen, tags), noncharacters, malformed sequences, and the backslash
// itself, so that an escaped text always reads back unambiguously.
#include <string>
#include <string_view>

namespace engine {

struct PrintableText {
    static std::string Escape(std::string_view text);
    // Escape(text) between single quotes, as paths and keys appear in messages.
    static std::string Quoted(std::string_view text);
};

}  // namespace engine
