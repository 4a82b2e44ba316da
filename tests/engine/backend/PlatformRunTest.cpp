// A screenshot run pictures the frame it ends on: the last of its frames, or the one after the
// frame on which its caller ended it (a ride that reached its results before its frames ran out).
#include "engine/backend/PlatformRun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/EngineFixture.h"
#include "support/OffscreenDisplay.h"
#include "support/TempDir.h"

namespace {

class PlatformRunTest : public testsupport::EngineFixture {};

TEST_F(PlatformRunTest, AScreenshotRunWritesItsPictureWhenItEndsOrIsEndedEarly) {
    struct Row {
        const char* what;
        int stopAfter;  // the caller ends the run after this many frames (0: never)
        int framesRun;
        int callbacks;
    };
    const Row rows[] = {
        {"its frames run out", 0, 6, 6},
        {"its caller ends it on the third frame", 3, 4, 3},
        {"its caller ends it on the first frame", 1, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::TempDir dir;
        engine::RunOptions options;
        options.frames = 6;
        options.width = 64;
        options.height = 48;
        options.screenshotPath = dir.File("shot.png");
        int callbacks = 0;
        options.afterFrame = [&] { return ++callbacks != row.stopAfter; };
        const engine::RunOutcome outcome = engine::PlatformRun::Run(options);
        if (!outcome.windowed && testsupport::OffscreenDisplay::MaySkip()) GTEST_SKIP() << outcome.error;
        EXPECT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(outcome.framesRun, row.framesRun);
        EXPECT_EQ(callbacks, row.callbacks);
        EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
    }
}

}  // namespace
