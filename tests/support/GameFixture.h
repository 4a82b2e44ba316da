#pragma once
// A clean game for each test, and launches of it against a real store file.
//
// Launch() plays the part of starting the executable: open the store, load the first scene
// (start-up object, sound controller, bike catalogue) and play a few frames. Quit() plays the part
// of the process ending: the store is closed and every engine object and static field is gone,
// so the next Launch() sees only what reached the file.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

// Engine, clock and every static state class back to their class defaults; store closed.
void ResetEngineAndGameState();

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game on the store file in this test's directory; frames to play after the load.
    void Launch(int frames = 3);
    void Quit();

    std::string StorePath() const { return dir_.File("prefs.sqlite3"); }

    TempDir dir_;
};

}  // namespace testsupport
