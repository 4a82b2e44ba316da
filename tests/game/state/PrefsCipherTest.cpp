#include "game/state/PrefsCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/SaveKeys.h"

namespace {

using game::PrefsCipher;
using game::SaveKeys;

struct Vector {
    std::string plain;
    const char* primary;
    const char* mirror;
};

// Pinned entries of this build's pass strings: if these change, saves written by earlier builds
// can no longer be read (a changed pass string or alphabet, or a changed algorithm).
TEST(PrefsCipherTest, EnciphersKeysAndValuesToThePinnedTexts) {
    const std::vector<Vector> vectors = {
        // keys
        {std::string(SaveKeys::kCash), "EG~REk~v", "EB~xjGCZ"},
        {std::string(SaveKeys::kMusicVolume), "EN~rEk~xnBS7jG~xnkCZEK~x", "jaC0jGC0EBdAEK~6EFCZ9BoX"},
        {SaveKeys::LevelKey(SaveKeys::kLevelStatePrefix, 12), "E2crEu~0nkS7jT~rnaC0EMos4uCH",
         "jT~0jTCijTdApw~XpBC0nNCqEkSX"},
        {SaveKeys::ItemKey(SaveKeys::kBikeOwnedPrefix, 3), "Ey~Hjy~0hK~7jy~vnG~0Yzgs", "Ew~ipzCiYMCAEb~AEK~0fz~q"},
        // values
        {"", "", ""},
        {"1000", "4MgqnKg8", "9zgv42S7"},
        {"-1", "nNgR", "4agx"},
        {"2147483647", "4ygRnNgqjygA4Tg8jygR", "9wgx4FoqnIov9wge4bg6"},
        {"0.7", "4FoxnI", "nkSr4a"},
        {"-3.4028235e+38", "nNgZ4agZjTgi4NgZjBgZEMoq4NCZ", "4agsnIo8nkoRnGgqnzgZnNCspwoA"},
        {"true", "jwC0E2~0", "EICHjMCi"},
        {"false", "ET~RjBCenG", "jb~xEb~eju"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(PrefsCipher::EncipherPrimary(v.plain), v.primary);
        EXPECT_EQ(PrefsCipher::EncipherMirror(v.plain), v.mirror);
        EXPECT_EQ(PrefsCipher::DecipherPrimary(v.primary), v.plain);
        EXPECT_EQ(PrefsCipher::DecipherMirror(v.mirror), v.plain);
        // A copy does not read under the other pass string as the same text.
        if (!v.plain.empty()) {
            EXPECT_NE(PrefsCipher::DecipherMirror(v.primary), v.plain);
        }
    }
}

}  // namespace
