/*
 * Checks that text is made printable by replacing unwanted bytes with a backslash, an x and two
 * lower-case hex digits. Each table row gives raw bytes and the exact escaped result. Malformed
 * UTF-8 is escaped, and so are well-formed characters that are invisible or steer the layout,
 * while visible letters of other scripts pass unchanged.
 */
#include "engine/storage/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PrintableText;

struct Row {
    const char* name;
    std::string text;
    std::string escaped;
};

TEST(PrintableTextTest, KeepsPrintableTextAndEscapesEverythingElse) {
    // A C++ hex escape takes in every hex digit that follows it, so the letter after one must not
    // be a digit or a to f; hence the z, k, s and o. The NUL row passes its length, because the
    // string would otherwise end at the NUL. A backslash is itself escaped, so a typed \x41 cannot
    // be mistaken for an escaped byte.
    const Row rows[] = {
        {"plain ASCII", "cash_total 42", "cash_total 42"},
        {"empty", "", ""},
        {"terminal escape", "\x1b[2Jkey", "\\x1b[2Jkey"},
        {"line break and tab", "a\nb\tc", "a\\x0ab\\x09c"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"backslash", "a\\x41", "a\\x5cx41"},
        {"UTF-8 letters and symbols", "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8f\x8d", "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8f\x8d"},
        {"stray continuation byte", "a\x80z", "a\\x80z"},
        {"byte that never starts UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"overlong form of a slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"overlong three-byte form", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"surrogate half", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond the last code point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"sequence cut off at the end", "ok\xe2\x9c", "ok\\xe2\\x9c"},
        {"cut-off sequence before valid text", "\xe2\x9cok", "\\xe2\\x9cok"},
        {"C1 control (next line)", "a\xc2\x85z", "a\\xc2\\x85z"},
        {"line separator", "a\xe2\x80\xa8z", "a\\xe2\\x80\\xa8z"},
        {"right-to-left override", "a\xe2\x80\xaez", "a\\xe2\\x80\\xaez"},
        {"direction isolate", "\xe2\x81\xa6x", "\\xe2\\x81\\xa6x"},
        // Invisible characters that would make one text read as another.
        {"right-to-left mark", "a\xe2\x80\x8fz", "a\\xe2\\x80\\x8fz"},
        {"zero-width space", "cash\xe2\x80\x8b", "cash\\xe2\\x80\\x8b"},
        {"zero-width joiner", "a\xe2\x80\x8dz", "a\\xe2\\x80\\x8dz"},
        {"word joiner", "a\xe2\x81\xa0z", "a\\xe2\\x81\\xa0z"},
        {"byte order mark", "\xef\xbb\xbfkey", "\\xef\\xbb\\xbfkey"},
        {"soft hyphen", "ca\xc2\xadsh", "ca\\xc2\\xadsh"},
        {"Arabic letter mark", "a\xd8\x9cz", "a\\xd8\\x9cz"},
        {"tag character", "a\xf3\xa0\x80\x81z", "a\\xf3\\xa0\\x80\\x81z"},
        {"noncharacter", "a\xef\xbf\xbez", "a\\xef\\xbf\\xbez"},
        {"noncharacter of another plane", "\xf0\x9f\xbf\xbf", "\\xf0\\x9f\\xbf\\xbf"},
        {"visible letters of other scripts", "\xd0\x96 \xe6\x97\xa5 \xd8\xb9 \xc3\xa5", "\xd0\x96 \xe6\x97\xa5 \xd8\xb9 \xc3\xa5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PrintableText::Escape(row.text), row.escaped);
    }
    // Quoted escapes in the same way and adds the single quotes around the result.
    EXPECT_EQ(PrintableText::Quoted("a\nb"), "'a\\x0ab'");
}

}  // namespace
