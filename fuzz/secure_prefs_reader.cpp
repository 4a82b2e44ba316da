// Feeds arbitrary stored entries to every reader of the secure preference store: both copies of a
// value (missing, foreign text, text scrambled under either pass string, entries of other types),
// garbage keys and values beside them, and the plain entries. Every read must return quietly, and
// a value without two agreeing copies must read as the caller's default.
//
// The store runs in memory only (never opened), so nothing touches the disk.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/state/PrefsCipher.h"
#include "game/state/SaveKeys.h"
#include "game/state/SecurePrefs.h"
#include "game/state/TextScrambler.h"

namespace {

using engine::PlayerPrefs;
using game::PrefsCipher;
using game::SaveKeys;
using game::SecurePrefs;
using game::TextScrambler;

constexpr size_t kMaxText = 96;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool SameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

std::optional<std::string> Encipher(bool primary, const std::string& text) {
    return primary ? PrefsCipher::EncipherPrimary(text) : PrefsCipher::EncipherMirror(text);
}

// Writes one stored copy of a value: under its proper entry key or a stray one, holding anything.
void StoreCopy(FuzzedDataProvider& in, const std::optional<std::string>& entryKey, bool primary,
               const std::string& otherCopyText) {
    const std::string key = entryKey && in.ConsumeBool() ? *entryKey : in.ConsumeRandomLengthString(kMaxText);
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: break;  // missing
        case 1: PlayerPrefs::SetString(key, in.ConsumeRandomLengthString(kMaxText)); break;
        case 2: {
            // A well-formed copy of some text, scrambled for this copy or for the other one.
            const bool asPrimary = in.ConsumeBool() ? primary : !primary;
            if (const auto text = Encipher(asPrimary, in.ConsumeRandomLengthString(kMaxText))) {
                PlayerPrefs::SetString(key, *text);
            }
            break;
        }
        case 3: PlayerPrefs::SetInt(key, in.ConsumeIntegral<int>()); break;
        case 4: PlayerPrefs::SetFloat(key, in.ConsumeFloatingPoint<float>()); break;
        case 5: PlayerPrefs::SetString(key, otherCopyText); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::echoToStderr = false;  // refused keys are logged; keep the run readable
        return true;
    }();
    (void)quiet;
    FuzzedDataProvider in(data, size);
    PlayerPrefs::DeleteAll();

    const std::string key = in.ConsumeBool()
                                ? std::string(SaveKeys::kAll[in.ConsumeIntegralInRange<size_t>(0, SaveKeys::kAll.size() - 1)])
                                : in.ConsumeRandomLengthString(kMaxText);
    // Sometimes both copies of a real value first, so the damage below starts from good data.
    if (in.ConsumeBool()) SecurePrefs::SetString(key, in.ConsumeRandomLengthString(kMaxText));
    const std::optional<std::string> primaryKey = PrefsCipher::EncipherPrimary(key);
    const std::optional<std::string> mirrorKey = PrefsCipher::EncipherMirror(key);
    const std::string primaryText = primaryKey ? PlayerPrefs::GetString(*primaryKey) : std::string();
    StoreCopy(in, primaryKey, true, primaryText);
    StoreCopy(in, mirrorKey, false, primaryText);
    for (int extra = in.ConsumeIntegralInRange(0, 3); extra > 0; --extra) {
        PlayerPrefs::SetString(in.ConsumeRandomLengthString(kMaxText), in.ConsumeRandomLengthString(kMaxText));
    }
    const int index = in.ConsumeIntegral<int>();
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: PlayerPrefs::SetInt(SaveKeys::kPlainInt, in.ConsumeIntegral<int>()); break;
        case 1: PlayerPrefs::SetString(SaveKeys::kPlainInt, in.ConsumeRandomLengthString(kMaxText)); break;
        default: PlayerPrefs::SetFloat(SaveKeys::ItemKey(SaveKeys::kIndexedStringPrefix, index), 1.0f); break;
    }

    const int intDefault = in.ConsumeIntegral<int>();
    const float floatDefault = in.ConsumeFloatingPoint<float>();
    const bool boolDefault = in.ConsumeBool();
    const std::string textDefault = in.ConsumeRandomLengthString(kMaxText);

    const bool valid = SecurePrefs::HasValidEntry(key);
    const int i = SecurePrefs::GetInt(key, intDefault);
    const float f = SecurePrefs::GetFloat(key, floatDefault);
    const bool b = SecurePrefs::GetBool(key, boolDefault);
    const std::string s = SecurePrefs::GetString(key, textDefault);
    if (!valid) {
        Check(i == intDefault && SameFloat(f, floatDefault) && b == boolDefault && s == textDefault);
    } else {
        Check(s == PrefsCipher::DecipherPrimary(PlayerPrefs::GetString(*primaryKey)));
    }
    const engine::Vector3 v = SecurePrefs::GetVector3(key, {floatDefault, 1.0f, -1.0f});
    (void)v;
    Check(SecurePrefs::GetColor(key, {floatDefault, floatDefault, floatDefault, floatDefault}).a == 1.0f);
    (void)SecurePrefs::GetPlainInt();
    (void)SecurePrefs::GetIndexedString(index);

    // The scrambler on raw text: whatever unscrambles must scramble back to the very same text,
    // and whatever scrambles must unscramble to its original.
    const std::string scramblerKey = in.ConsumeRandomLengthString(kMaxText);
    const std::string raw = in.ConsumeRemainingBytesAsString();
    if (const auto plain = TextScrambler::Unscramble(raw, scramblerKey)) {
        Check(TextScrambler::Scramble(*plain, scramblerKey) == raw);
    }
    if (const auto scrambled = TextScrambler::Scramble(raw, scramblerKey)) {
        Check(TextScrambler::Unscramble(*scrambled, scramblerKey) == raw);
    }

    SecurePrefs::Save();  // memory only: just marks the changes saved
    return 0;
}
