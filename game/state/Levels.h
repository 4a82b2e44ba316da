#pragma once
// The career: the ordered table of levels with the furthest unlocked, the selected and the
// current level. The one instance survives scene changes, so the level that the menu selects
// is the level that the ride plays.
#include <string>
#include <vector>

#include "game/state/CreateSingleton.h"
#include "game/state/Level.h"

namespace game {

class Levels : public CreateSingleton<Levels> {
public:
    // Career order: list index = level number - 1.
    std::vector<Level> missionList;
    // Index of the last level in a ready state.
    int unlockedMissionIndex = 0;
    // Index of the level chosen to be played.
    int selectedMissionIndex = 0;
    // Index of the first level in a ready state: the level the career continues with.
    int currentMissionIndex = 0;

    // unlockedMissionIndex = the last ready level (unchanged when none is), then FindCurrentLevel.
    void RefreshUnlockedLevel();
    // currentMissionIndex = the first ready level (unchanged when none is); logs the index.
    void FindCurrentLevel();

    // Indices outside the table are logged and clamped to it.
    Level& GetSelectedLevel();
    Level& GetLevel(int index);
    // The level after the selected one; the first level after the last.
    Level& GetNextLevel();
    bool IsLastLevelSelected() const;
    bool IsFifthLevelSelected() const;

    // Grades a locked or ready level Easy, Normal or Hard against a bike's power; a completed
    // level keeps its state, and no level changes between locked, ready and completed.
    static void GradeLevel(float power, Level& level);
    // Grades every level against the selected bike's power; without a selected bike nothing
    // is graded (a warning is logged), since any power would be a guess.
    void GradeAllLevels();

    static std::string GetObjectiveText(const Level& level);
    static std::string GetDistanceObjectiveText(int seconds, float km);

    // The grading step of a rating: the rating truncated to an integer, raised to the next
    // multiple of 5 unless it is one.
    static int GradeThreshold(float x);

protected:
    // Builds the table, restores the saved states and readies the first level. A second
    // instance would start the career's indices over, so it removes itself instead.
    void Awake() override;

private:
    void BuildTable();
};

}  // namespace game
