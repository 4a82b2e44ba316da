/*
 * Checks that typed values written through SecurePrefs come back unchanged, and that damaged,
 * mistyped or unstorable ones are handled as agreed. A write goes down as text in two entries of
 * PlayerPrefs, one under each scrambled form of the key, and a read gives the value only when both
 * copies agree and parse as the asked-for type. The tests work from both ends: they write and read
 * through SecurePrefs, and in between they inspect or spoil the raw entries through PlayerPrefs.
 * The store and the log are global state, so the fixture clears both around each test and collects
 * warnings and errors, which tell damaged data (a warning) from a caller's mistake (an error).
 */
#include "game/state/SecurePrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/SaveTexts.h"
#include "game/state/PrefsCipher.h"
#include "game/state/SaveKeys.h"
#include "support/TempDir.h"

namespace {

using engine::Log;
using engine::LogType;
using engine::PlayerPrefs;
using game::PrefsCipher;
using game::SaveKeys;
using game::SecurePrefs;
namespace SaveTexts = game::SaveTexts;

// These two give the raw stored form of a key or a value, so a test can reach an entry behind the
// back of SecurePrefs. value() takes for granted that the cipher accepted the text, so pass only
// text it can hold.
std::string Primary(std::string_view plain) { return PrefsCipher::EncipherPrimary(plain).value(); }
std::string Mirror(std::string_view plain) { return PrefsCipher::EncipherMirror(plain).value(); }

// Warnings and errors are kept apart because the tests give them different meanings: a warning is
// expected for copies that disagree, an error for a key or value that can never be stored. Tests
// clear the lists themselves before the step they want to count.
class SecurePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        PlayerPrefs::Close();  // a memory-only store
        Log::Reset();
        Log::echoToStderr = false;
        // The callback captures this fixture, so it must not be called once the fixture is gone.
        // TearDown resets the log for that reason, as well as for the next test.
        Log::Subscribe([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Log::Reset();
    }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// The stored format end to end: one value is exactly two string entries, each a scrambled key
// holding a scrambled text, and nothing reaches storage before Save.
TEST_F(SecurePrefsTest, OneValueIsTwoScrambledStringEntries) {
    // The expected strings below are written out rather than built with Primary and Mirror. If the
    // cipher changed, helpers and code would change together and still agree, while players'
    // existing entries would no longer be found.
    ASSERT_TRUE(SecurePrefs::SetInt(SaveKeys::kCash, 1000));
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("EG~REk~v", "absent"), "4MgqnKg8");
    EXPECT_EQ(PlayerPrefs::GetString("EB~xjGCZ", "absent"), "9zgv42S7");
    // The readable key must not appear in storage, or the scrambling of the entry names would be
    // pointless.
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveKeys::kCash));
    EXPECT_TRUE(SecurePrefs::HasValidEntry(SaveKeys::kCash));
    EXPECT_EQ(SecurePrefs::GetInt(SaveKeys::kCash, 0), 1000);
}

// Writes each value while a comma locale is global and reads it back as a string, which shows the
// stored text itself. Text that followed the locale would differ: 0.7 would become "0,7" and
// 1234567.5 would become "1.234.567,5". A save written under one locale has to be readable under
// another.
TEST_F(SecurePrefsTest, TextFormsDoNotDependOnTheLocale) {
    struct Form {
        std::function<bool()> write;
        const char* text;
    };
    // One key serves for all types, since an entry holds only text and each write replaces the one
    // before it.
    const std::string key(SaveKeys::kBestMaxSpeed);
    const std::vector<Form> forms = {
        {[&] { return SecurePrefs::SetInt(key, -12); }, "-12"},
        {[&] { return SecurePrefs::SetInt(key, INT_MIN); }, "-2147483648"},
        {[&] { return SecurePrefs::SetFloat(key, 0.7f); }, "0.7"},  // shortest, not 0.699999988
        {[&] { return SecurePrefs::SetFloat(key, 100.0f); }, "100"},
        {[&] { return SecurePrefs::SetFloat(key, -0.0f); }, "-0"},
        {[&] { return SecurePrefs::SetFloat(key, 1234567.5f); }, "1234567.5"},
        {[&] { return SecurePrefs::SetFloat(key, std::numeric_limits<float>::max()); }, "3.4028235e+38"},
        {[&] { return SecurePrefs::SetFloat(key, std::numeric_limits<float>::denorm_min()); }, "1e-45"},
        {[&] { return SecurePrefs::SetBool(key, true); }, "true"},
        {[&] { return SecurePrefs::SetBool(key, false); }, "false"},
    };
    // A locale that writes decimal commas and groups thousands.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds the number 3 as a character code, not the digit '3': groups are three
        // digits long.
        std::string do_grouping() const override { return "\3"; }
    };
    // Restores the old locale in its destructor, so it is put back even when an ASSERT below
    // leaves the test early. Without that, every later test in the process would run with decimal
    // commas.
    struct GlobalLocale {
        // The new locale takes ownership of the facet and deletes it, so the bare new needs no
        // matching delete.
        std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
        ~GlobalLocale() { std::locale::global(previous); }
    } commaLocale;
    for (const Form& form : forms) {
        SCOPED_TRACE(form.text);
        ASSERT_TRUE(form.write());
        EXPECT_EQ(SecurePrefs::GetString(key, "default"), form.text);
    }
}

TEST_F(SecurePrefsTest, ValuesReadBackExactly) {
    const std::string key(SaveKeys::kTotalKm);
    // Floats bit for bit, over a spread of patterns: normal, subnormal, huge, both signs.
    std::uint32_t state = 12345u;
    for (int i = 0; i < 3000; ++i) {
        // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The
        // fixed start value gives the same sequence of patterns on each run, so a failure can be
        // repeated from the printed pattern.
        state = state * 1664525u + 1013904223u;
        const float value = std::bit_cast<float>(state);
        // The text form of a NaN does not carry its payload bits, so a bitwise comparison would be
        // meaningless here. NaN gets its own check further down.
        if (std::isnan(value)) continue;
        ASSERT_TRUE(SecurePrefs::SetFloat(key, value));
        // Comparing bits rather than values also catches a lost sign on zero. The default 0.25 is
        // what a failed read would return, and it would show up as a different pattern.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(SecurePrefs::GetFloat(key, 0.25f)), state) << "pattern " << state;
    }
    for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        ASSERT_TRUE(SecurePrefs::SetFloat(key, value));
        EXPECT_EQ(SecurePrefs::GetFloat(key, 0.25f), value);
    }
    ASSERT_TRUE(SecurePrefs::SetFloat(key, std::numeric_limits<float>::quiet_NaN()));
    // NaN is unequal to itself, so EXPECT_EQ could never pass. isnan is enough to tell it from the
    // default 0.25.
    EXPECT_TRUE(std::isnan(SecurePrefs::GetFloat(key, 0.25f)));

    for (const int value : {0, -1, 1, INT_MAX, INT_MIN}) {
        ASSERT_TRUE(SecurePrefs::SetInt(key, value));
        EXPECT_EQ(SecurePrefs::GetInt(key, 42), value);
    }
    for (const bool value : {true, false}) {
        ASSERT_TRUE(SecurePrefs::SetBool(key, value));
        // The default is the opposite of the stored value. A read that fell back to the default
        // would therefore fail for true and for false alike.
        EXPECT_EQ(SecurePrefs::GetBool(key, !value), value);
    }
    std::string everyCharacter;
    // Covers codes 0 to 127, including the zero byte and control characters, so nothing on the way
    // may treat the text as ending at a zero. Codes from 128 up are refused, which a later test
    // checks.
    for (int c = 0; c < 128; ++c) everyCharacter += static_cast<char>(c);
    // "" and "?" matter: an empty value is a value, and "?" is what a missing entry looks like inside.
    for (const std::string& value : {std::string(), std::string("?"), everyCharacter, std::string(5000, 'x')}) {
        SCOPED_TRACE(value.size());
        ASSERT_TRUE(SecurePrefs::SetString(key, value));
        EXPECT_EQ(SecurePrefs::GetString(key, "default"), value);
    }
}

enum class Read { Int, Float, Bool, String };

// One row of the damage table: write stores something, tamper spoils the raw entries, and read
// then names the getter whose result is compared with expected.
struct Tamper {
    const char* name;
    std::function<void()> write;
    // Gets the two entry keys of the value.
    std::function<void(const std::string& primary, const std::string& mirror)> tamper;
    // The getter used for the check, which need not match the type that was written.
    Read read;
    std::optional<std::string> expected;  // nothing: the caller's default
    bool damaged = false;                 // the copies are damaged: a warning names the key
};

// Turns each getter's result into text, so one table can mix all four types. The defaults -77,
// -7.5 and "<default>" are values that no row stores, so they cannot be mistaken for a real read.
// For Bool the default false looks like a stored false, so a row that expects a successful read
// there would have to store true.
std::string ReadAs(Read read, std::string_view key) {
    switch (read) {
        case Read::Int: return std::to_string(SecurePrefs::GetInt(key, -77));
        case Read::Float: return testing::PrintToString(SecurePrefs::GetFloat(key, -7.5f));
        case Read::Bool: return SecurePrefs::GetBool(key, false) ? "true" : "false";
        case Read::String: return SecurePrefs::GetString(key, "<default>");
    }
    // Reached only by a value outside the enum, since the four enumerators all return above.
    return {};
}

// Must repeat the defaults passed in ReadAs; change both together. Floats go through PrintToString
// in both places so that the two texts are formatted the same way.
std::string DefaultOf(Read read) {
    switch (read) {
        case Read::Int: return "-77";
        case Read::Float: return testing::PrintToString(-7.5f);
        case Read::Bool: return "false";
        case Read::String: return "<default>";
    }
    return {};
}

// Anything but two agreeing copies of a text of the asked-for type reads as the default.
TEST_F(SecurePrefsTest, DamagedOrMistypedEntriesReadAsTheDefault) {
    const std::string key(SaveKeys::kCash);
    // The value is captured by copy because the returned function runs after this call has ended.
    // The key is captured by reference and outlives the table.
    auto setInt = [&](int v) { return [&key, v] { SecurePrefs::SetInt(key, v); }; };
    auto setText = [&](std::string v) { return [&key, v] { SecurePrefs::SetString(key, v); }; };
    auto none = [](const std::string&, const std::string&) {};
    // An empty {} in the expected column means no value, so the row wants the default; it does not
    // mean an empty string. The trailing true marks rows whose copies contradict each other and
    // must therefore cause a warning.
    const std::vector<Tamper> cases = {
        {"untouched", setInt(5000), none, Read::Int, "5000"},
        {"primary deleted", setInt(5000), [](auto& p, auto&) { PlayerPrefs::DeleteKey(p); }, Read::Int, {}, true},
        {"mirror deleted", setInt(5000), [](auto&, auto& m) { PlayerPrefs::DeleteKey(m); }, Read::Int, {}, true},
        {"primary holds another value", setInt(5000),
         [](auto& p, auto&) { PlayerPrefs::SetString(p, Primary("5001")); }, Read::Int, {}, true},
        {"mirror holds another value", setInt(5000),
         [](auto&, auto& m) { PlayerPrefs::SetString(m, Mirror("9999")); }, Read::Int, {}, true},
        {"copies swapped", setInt(5000),
         [](auto& p, auto& m) {
             // Both texts are read before either is written, or the second write would copy the
             // first one back. The swapped copies still stand for the same number, but each form
             // is scrambled in its own way, so a copy in the wrong place does not count.
             const std::string a = PlayerPrefs::GetString(p), b = PlayerPrefs::GetString(m);
             PlayerPrefs::SetString(p, b);
             PlayerPrefs::SetString(m, a);
         },
         Read::Int, {}, true},
        {"mirror holds the primary text", setInt(5000),
         [](auto& p, auto& m) { PlayerPrefs::SetString(m, PlayerPrefs::GetString(p)); }, Read::Int, {}, true},
        {"primary garbled", setInt(5000),
         [](auto& p, auto&) {
             std::string text = PlayerPrefs::GetString(p);
             // Needs a stored text of at least four characters. The length stays the same, so the
             // read has to notice the changed content itself.
             text[3] = '_';
             PlayerPrefs::SetString(p, text);
         },
         Read::Int, {}, true},
        {"mirror cut short", setInt(5000),
         [](auto&, auto& m) {
             std::string text = PlayerPrefs::GetString(m);
             text.pop_back();
             PlayerPrefs::SetString(m, text);
         },
         Read::Int, {}, true},
        {"primary is an int entry", setInt(5000), [](auto& p, auto&) { PlayerPrefs::SetInt(p, 5000); }, Read::Int, {}, true},
        {"both copies emptied", setInt(5000),
         [](auto& p, auto& m) {
             // Two empty entries count as no value rather than as damage: the default comes back,
             // and the row expects no warning.
             PlayerPrefs::SetString(p, "");
             PlayerPrefs::SetString(m, "");
         },
         Read::Int, {}},
        {"plain entry under the base key only", [] { PlayerPrefs::SetString(SaveKeys::kCash, "5000"); }, none, Read::Int,
         {}},
        // Cross-type reads: a text is read as whatever it parses as.
        {"int read as bool", setInt(1), none, Read::Bool, {}},
        {"int read as float", setInt(5000), none, Read::Float, testing::PrintToString(5000.0f)},
        {"int read as string", setInt(5000), none, Read::String, "5000"},
        {"float read as int", [&] { SecurePrefs::SetFloat(key, 0.5f); }, none, Read::Int, {}},
        {"float read as string", [&] { SecurePrefs::SetFloat(key, 2.5f); }, none, Read::String, "2.5"},
        {"bool read as int", [&] { SecurePrefs::SetBool(key, true); }, none, Read::Int, {}},
        {"bool read as float", [&] { SecurePrefs::SetBool(key, true); }, none, Read::Float, {}},
        {"bool read as string", [&] { SecurePrefs::SetBool(key, true); }, none, Read::String, "true"},
        {"word read as int", setText("abc"), none, Read::Int, {}},
        {"word read as float", setText("abc"), none, Read::Float, {}},
        {"word read as bool", setText("abc"), none, Read::Bool, {}},
        {"digits read as int", setText("42"), none, Read::Int, "42"},
        {"padded digits read as int", setText(" 42"), none, Read::Int, {}},
        {"int beyond range", setText("2147483648"), none, Read::Int, {}},
        {"float beyond range", setText("1e39"), none, Read::Float, {}},
        {"boolean word in capitals", setText("TRUE"), none, Read::Bool, {}},
    };
    // Computed once for kCash, the key that the rows write to, so each tamper function receives
    // the names of the entries just stored.
    const std::string primary = Primary(key), mirror = Mirror(key);
    for (const Tamper& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the store between rows; otherwise the row that writes only a plain entry would
        // find the copies left by the row before it.
        PlayerPrefs::DeleteAll();
        c.write();
        c.tamper(primary, mirror);
        // Clears after the tampering, so only warnings from the read below are counted.
        warnings.clear();
        EXPECT_EQ(ReadAs(c.read, key), c.expected.value_or(DefaultOf(c.read)));
        if (c.damaged) {
            // The key's name and nothing of what the copies hold.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(key), std::string::npos) << warnings[0];
            // The log must not reveal amounts, neither the genuine 5000 nor the planted 5001 and
            // 9999.
            for (const char* value : {"5000", "5001", "9999"}) {
                EXPECT_EQ(warnings[0].find(value), std::string::npos) << warnings[0];
            }
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
    }
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << "damaged data is not a fault of the game: " << errors.front();
}

TEST_F(SecurePrefsTest, KeysReachTheLogEscaped) {
    // The key carries an escape sequence and a line break. Printed raw, they could clear a
    // terminal or split the log line in two.
    const std::string key = "\x1b[2Jcash\n";
    ASSERT_TRUE(SecurePrefs::SetInt(key, 5));
    // Deleting one copy is the simplest way to make the read warn and so print the key.
    PlayerPrefs::DeleteKey(Primary(key));
    EXPECT_EQ(SecurePrefs::GetInt(key, -1), -1);
    ASSERT_EQ(warnings.size(), 1u);
    // The doubled backslashes look for the visible characters \x1b and \x0a in the message; the
    // check after it makes sure that the raw bytes are absent.
    EXPECT_NE(warnings[0].find("\\x1b[2Jcash\\x0a"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find_first_of("\x1b\n"), std::string::npos) << warnings[0];
}

// Each refused write must return false, log exactly one error and leave the store as it was. The
// vector row shows that the key is rejected once for the whole value, not once for each of its
// three components.
TEST_F(SecurePrefsTest, WritesTheFormatCannotHoldAreRefusedAndChangeNothing) {
    struct Refusal {
        const char* name;
        std::function<bool()> write;
    };
    const std::vector<Refusal> cases = {
        {"value with a UTF-8 character", [] { return SecurePrefs::SetString(SaveKeys::kMarkerText, "caf\xc3\xa9"); }},
        {"value with byte 0x80", [] { return SecurePrefs::SetString(SaveKeys::kMarkerText, "\x80"); }},
        {"key with a UTF-8 character", [] { return SecurePrefs::SetInt("cash\xc3\xa9", 1); }},
        {"empty key", [] { return SecurePrefs::SetBool("", true); }},
        {"vector key with byte 0xff", [] { return SecurePrefs::SetVector3("\xff", 1, 2, 3); }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(SecurePrefs::SetString(SaveKeys::kMarkerText, "before"));
        // Saving brings the count of pending changes to zero, so any change the refused write
        // queued, even half of a pair, would show up in the count below.
        ASSERT_TRUE(SecurePrefs::Save());
        errors.clear();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 0);
        EXPECT_EQ(SecurePrefs::GetString(SaveKeys::kMarkerText, "default"), "before");
    }
    // Reading with a key that can never be stored is a fault of the caller: logged, default.
    errors.clear();
    EXPECT_EQ(SecurePrefs::GetInt("", 3), 3);
    EXPECT_EQ(SecurePrefs::GetString("\xc3\xa9", "d"), "d");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SecurePrefsTest, VectorsAndColoursAreDoubledFloatsPerComponent) {
    const std::string key = "paint";
    ASSERT_TRUE(SecurePrefs::SetVector3(key, 1.5f, -2.0f, 0.003f));
    EXPECT_EQ(SecurePrefs::GetVector3(key, {9, 9, 9}), engine::Vector3(1.5f, -2.0f, 0.003f));
    // A component is an ordinary float stored under the key plus a suffix, so it can be read on
    // its own with GetFloat.
    EXPECT_EQ(SecurePrefs::GetFloat(key + std::string(SaveTexts::kSuffixY), 9), -2.0f);
    // A component whose copies are damaged takes its own default only.
    PlayerPrefs::DeleteKey(Mirror(key + std::string(SaveTexts::kSuffixY)));
    EXPECT_EQ(SecurePrefs::GetVector3(key, {7, 8, 9}), engine::Vector3(1.5f, 8.0f, 0.003f));
    EXPECT_EQ(SecurePrefs::GetVector3("never", {7, 8, 9}), engine::Vector3(7, 8, 9));

    ASSERT_TRUE(SecurePrefs::SetColor(key, 0.1f, 0.2f, 0.3f, 0.25f));
    // Alpha is not kept: 0.25 goes in and 1 comes out. The next check shows that the alpha of the
    // default is replaced by 1 in the same way.
    EXPECT_EQ(SecurePrefs::GetColor(key, {}), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(SecurePrefs::GetColor("never", {0.4f, 0.5f, 0.6f, 0.0f}), (engine::Color{0.4f, 0.5f, 0.6f, 1.0f}));
}

// Covers the values that skip the cipher. Each takes one entry, so the pending count grows by one
// per write (1, then 3) instead of by two.
TEST_F(SecurePrefsTest, PlainEntriesAreSingleAndUnscrambled) {
    EXPECT_EQ(SecurePrefs::GetPlainInt(), 0);
    EXPECT_EQ(SecurePrefs::GetIndexedString(4), SaveTexts::kIndexedStringDefault);

    SecurePrefs::SetPlainInt(3);
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::kPlainInt, -1), 3);
    EXPECT_EQ(SecurePrefs::GetPlainInt(), 3);

    SecurePrefs::SetIndexedString(2, "01234");
    SecurePrefs::SetIndexedString(-1, "x");
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), 3);
    EXPECT_EQ(PlayerPrefs::GetString(std::string(SaveKeys::kIndexedStringPrefix) + "2"), "01234");
    EXPECT_EQ(SecurePrefs::GetIndexedString(2), "01234");
    EXPECT_EQ(SecurePrefs::GetIndexedString(-1), "x");

    // The plain integer is a typed entry: text under its key is not an integer.
    PlayerPrefs::SetString(SaveKeys::kPlainInt, "3");
    EXPECT_EQ(SecurePrefs::GetPlainInt(), 0);

    SecurePrefs::SetInt(SaveKeys::kGold, 10);
    // DeleteAll has to remove both kinds of entry, so one doubled and one plain value are read
    // afterwards.
    SecurePrefs::DeleteAll();
    EXPECT_EQ(SecurePrefs::GetInt(SaveKeys::kGold, -1), -1);
    EXPECT_EQ(SecurePrefs::GetIndexedString(2), SaveTexts::kIndexedStringDefault);
}

TEST_F(SecurePrefsTest, OnlySavedValuesOutliveTheStore) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    ASSERT_TRUE(PlayerPrefs::Open(path));
    ASSERT_TRUE(SecurePrefs::SetInt(SaveKeys::kCash, 1234));
    ASSERT_TRUE(SecurePrefs::SetFloat(SaveKeys::kMusicVolume, 0.7f));
    ASSERT_TRUE(SecurePrefs::Save());
    ASSERT_TRUE(SecurePrefs::SetInt(SaveKeys::kGold, 99));  // never flushed
    // Closing drops the unsaved gold value, so the reopened store has no entry for it and the read
    // gives the default 10 instead of 99.
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(SecurePrefs::GetInt(SaveKeys::kCash, 1000), 1234);
    EXPECT_EQ(SecurePrefs::GetFloat(SaveKeys::kMusicVolume, 0.0f), 0.7f);
    EXPECT_EQ(SecurePrefs::GetInt(SaveKeys::kGold, 10), 10);
    PlayerPrefs::Close();

    // A store that no file backs reports the failed flush.
    EXPECT_FALSE(PlayerPrefs::Open(dir.File("prefs.sqlite3/inside-a-file.sqlite3")));
    ASSERT_TRUE(SecurePrefs::SetInt(SaveKeys::kCash, 1));
    EXPECT_FALSE(SecurePrefs::Save());
}

// Two values sharing one stored entry would overwrite each other: every key the game forms, bare
// or per item, must be distinct as text and in both scrambled forms together, and the plain
// entries must stay clear of the scrambled ones.
TEST_F(SecurePrefsTest, NoTwoSavedValuesShareAnEntry) {
    // The sets list which keys take an item or a level number. A new numbered prefix in SaveKeys
    // has to be added here too, or only its bare form is checked.
    const std::set<std::string_view> itemPrefixes = {
        SaveKeys::kBikeOwnedPrefix,  SaveKeys::kBikePowerUpgradePrefix, SaveKeys::kBikeHandlingUpgradePrefix,
        SaveKeys::kBikeBrakingUpgradePrefix, SaveKeys::kBikeColorPrefix, SaveKeys::kGloveUnlockedPrefix,
        SaveKeys::kSparePrefix};
    const std::set<std::string_view> levelPrefixes = {SaveKeys::kLevelStatePrefix, SaveKeys::kLevelBestScorePrefix};
    constexpr int kItems = 300;

    std::vector<std::string> doubled;
    std::vector<std::string> plain = {std::string(SaveKeys::kPlainInt)};
    for (const std::string_view key : SaveKeys::kAll) {
        if (key == SaveKeys::kPlainInt) continue;
        if (key == SaveKeys::kIndexedStringPrefix) {
            // Starts at -1 because negative indexes are also accepted for indexed strings, as the
            // plain entry test shows.
            for (int i = -1; i < kItems; ++i) plain.push_back(SaveKeys::ItemKey(key, i));
            continue;
        }
        doubled.emplace_back(key);
        for (int i = 0; i < kItems; ++i) {
            if (itemPrefixes.count(key)) doubled.push_back(SaveKeys::ItemKey(key, i));
            if (levelPrefixes.count(key)) doubled.push_back(SaveKeys::LevelKey(key, i));
        }
    }
    std::set<std::string> texts(doubled.begin(), doubled.end());
    texts.insert(plain.begin(), plain.end());
    // A set drops repeats, so a single collision makes the total smaller than the sum of the two
    // lists.
    EXPECT_EQ(texts.size(), doubled.size() + plain.size()) << "two keys share a text";

    // Starts with the plain keys, which are stored under their own text. Each insert then fails if
    // a scrambled key equals a plain one, another primary or another mirror.
    std::set<std::string> entries(plain.begin(), plain.end());
    for (const std::string& key : doubled) {
        EXPECT_TRUE(entries.insert(Primary(key)).second) << key;
        EXPECT_TRUE(entries.insert(Mirror(key)).second) << key;
    }
}

}  // namespace
