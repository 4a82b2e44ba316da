#include "game/state/StaticsAndConstants.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/resources/StateTexts.h"
#include "support/TempDir.h"

namespace {

using engine::PlayerPrefs;
using game::StaticsAndConstants;
namespace texts = game::StateTexts;

struct Entry {
    std::string name;
    const char* key;
    int defaultValue;
    int (*load)();
    void (*save)(int);
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"rate-us counter", texts::kRateUsCounterKey, 0, &StaticsAndConstants::LoadRateUsCounter,
         &StaticsAndConstants::SaveRateUsCounter},
        {"view mode", texts::kViewModeKey, StaticsAndConstants::kViewThirdPerson, &StaticsAndConstants::LoadViewMode,
         &StaticsAndConstants::SaveViewMode},
        {"control option", texts::kControlOptionKey, 0, &StaticsAndConstants::LoadControlOption,
         &StaticsAndConstants::SaveControlOption},
        {"effects muted", texts::kEffectsMutedKey, 0, &StaticsAndConstants::LoadEffectsMuted,
         &StaticsAndConstants::SaveEffectsMuted},
        {"music muted", texts::kMusicMutedKey, 0, &StaticsAndConstants::LoadMusicMuted,
         &StaticsAndConstants::SaveMusicMuted},
    };
    return entries;
}

class StaticsAndConstantsTest : public ::testing::Test {
protected:
    // A store that was never opened: empty, in memory.
    void SetUp() override { PlayerPrefs::Close(); }
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(StaticsAndConstantsTest, AbsentOrUnreadableEntriesGiveTheDefaults) {
    for (const auto& e : Entries()) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.load(), e.defaultValue);
        // An entry of another type under the key reads as absent.
        PlayerPrefs::SetString(e.key, "7");
        EXPECT_EQ(e.load(), e.defaultValue);
    }
}

TEST_F(StaticsAndConstantsTest, EachValueRoundTripsUnderItsOwnPlainKey) {
    const std::vector<int> values = {0, 1, -1, 42, INT_MAX, INT_MIN};
    for (const auto& e : Entries()) {
        for (int value : values) {
            SCOPED_TRACE(e.name + " = " + std::to_string(value));
            PlayerPrefs::Close();
            e.save(value);
            EXPECT_EQ(e.load(), value);
            // One plain entry, readable by anyone who knows the key.
            EXPECT_EQ(PlayerPrefs::GetInt(e.key, value == 0 ? 1 : 0), value);
            // The other values still read their defaults.
            for (const auto& other : Entries()) {
                if (other.key != e.key) {
                    EXPECT_EQ(other.load(), other.defaultValue) << other.name;
                }
            }
        }
    }
}

TEST_F(StaticsAndConstantsTest, SavesWriteWithoutFlushingAndReachTheFileWithTheNextFlush) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");

    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (size_t i = 0; i < Entries().size(); ++i) Entries()[i].save(100 + static_cast<int>(i));
    EXPECT_EQ(PlayerPrefs::PendingChangeCount(), static_cast<int>(Entries().size()));

    // Without a flush nothing is on disk.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (const auto& e : Entries()) EXPECT_EQ(e.load(), e.defaultValue) << e.name;

    for (size_t i = 0; i < Entries().size(); ++i) Entries()[i].save(100 + static_cast<int>(i));
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (size_t i = 0; i < Entries().size(); ++i) {
        EXPECT_EQ(Entries()[i].load(), 100 + static_cast<int>(i)) << Entries()[i].name;
    }
}

}  // namespace
