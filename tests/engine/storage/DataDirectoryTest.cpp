/*
 * Checks how the data directory is chosen and made. Resolve takes an explicit path first, then
 * OVERTAKE_DATA_DIR, XDG_DATA_HOME and HOME, and gives nothing when none of them serves.
 * EnsureExists makes a folder with its parents and logs an error when it cannot. The environment
 * belongs to the whole process, so the fixture saves the three variables before a test and
 * restores them afterwards.
 */
#include "engine/storage/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using engine::DataDirectory;
using engine::Log;

// Sets the variables that decide the data directory for one test and puts them back afterwards.
class DataDirectoryTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"OVERTAKE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = getenv(kVariables[i]);
            // Copied, because the pointer from getenv may go stale once the variable is changed.
            // nullopt keeps an unset variable apart from an empty one.
            saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        Log::Reset();
        Log::echoToStderr = false;
    }
    void TearDown() override {
        // A variable that was unset is unset again, not left empty.
        for (int i = 0; i < 3; ++i) Put(kVariables[i], saved[i] ? saved[i]->c_str() : nullptr);
        Log::Reset();
    }
    // A null value removes the variable; any other value, the empty string included, replaces what
    // was there.
    static void Put(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    // Index i belongs to kVariables[i].
    std::optional<std::string> saved[3];
};

// One row of inputs and the path they must give. An empty explicitPath stands for none given.
struct ResolveCase {
    const char* name;
    const char* explicitPath;
    const char* overrideDir;  // nullptr: unset
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // nullptr: no data directory
};

TEST_F(DataDirectoryTest, ResolvesInOrderOfPrecedence) {
    const ResolveCase cases[] = {
        {"explicit path wins", "/x/flag", "/x/env", "/x/xdg", "/x/home", "/x/flag"},
        {"override variable", "", "/x/env", "/x/xdg", "/x/home", "/x/env"},
        {"XDG data home", "", nullptr, "/x/xdg", "/x/home", "/x/xdg/overtake"},
        {"empty variables count as unset", "", "", "", "/x/home", "/x/home/.local/share/overtake"},
        {"relative XDG data home is ignored", "", nullptr, "rel/xdg", "/x/home", "/x/home/.local/share/overtake"},
        {"home", "", nullptr, nullptr, "/x/home", "/x/home/.local/share/overtake"},
        // Nowhere per user: never the working folder.
        {"no home at all", "", nullptr, nullptr, nullptr, nullptr},
        {"empty home", "", "", "", "", nullptr},
        {"relative home", "", nullptr, nullptr, "x/home", nullptr},
        {"relative XDG data home and no home", "", nullptr, "rel/xdg", nullptr, nullptr},
        {"no home, but the override variable", "", "/x/env", nullptr, nullptr, "/x/env"},
        {"no home, but an explicit path", "/x/flag", nullptr, nullptr, nullptr, "/x/flag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets or clears all three, so nothing carries over from the row before or from
        // the user's own environment.
        Put("OVERTAKE_DATA_DIR", c.overrideDir);
        Put("XDG_DATA_HOME", c.xdgDataHome);
        Put("HOME", c.home);
        const std::optional<std::string> resolved = DataDirectory::Resolve(c.explicitPath);
        if (c.expected == nullptr) {
            // The message is evaluated only when the check fails, and then resolved holds a value
            // to print.
            EXPECT_FALSE(resolved.has_value()) << *resolved;
        } else {
            EXPECT_EQ(resolved, std::optional<std::string>(c.expected));
        }
    }
}

TEST_F(DataDirectoryTest, EnsureExistsCreatesMissingFoldersAndReportsWhenItCannot) {
    testsupport::TempDir dir;
    const std::string nested = dir.File("a/b/c");
    EXPECT_TRUE(DataDirectory::EnsureExists(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // A folder that already exists counts as success.
    EXPECT_TRUE(DataDirectory::EnsureExists(nested));

    int errors = 0;
    Log::Subscribe([&](const std::string&, const std::string&, engine::LogType type) {
        errors += type == engine::LogType::Error;
    });
    std::ofstream(dir.File("file")) << "in the way";
    // First the file stands at the path itself, then at its parent. Each failure logs one error,
    // hence the 2.
    EXPECT_FALSE(DataDirectory::EnsureExists(dir.File("file")));
    EXPECT_FALSE(DataDirectory::EnsureExists(dir.File("file/below")));
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(DataDirectory::StoreFilePath(nested), nested + "/prefs.sqlite3");
}

}  // namespace
