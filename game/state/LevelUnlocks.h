#pragma once
// The player levels at which ride features unlock, and a table of level rewards with their
// claimed flags. The ride compares PlayerProgress::playerLevel with the first three to enable
// the horn, the wheelie and looking around. Nothing reads the rest; the claimed flags are kept
// in the save all the same.
namespace game {

struct LevelUnlocks {
    static inline int hornUnlockLevel = 4;
    static inline int wheelieUnlockLevel = 8;
    static inline int lookAroundUnlockLevel = 26;
    static inline bool unlockClaimed1 = false;
    // Milestone levels, each with its claimed flag.
    static inline int milestoneLevel1 = 2;
    static inline bool unlockClaimed2 = false;
    static inline int milestoneLevel2 = 20;
    static inline bool unlockClaimed3 = false;
    static inline int milestoneLevel3 = 6;
    static inline bool unlockClaimed4 = false;
    static inline int milestoneLevel4 = 24;
    static inline bool unlockClaimed5 = false;
    static inline int milestoneLevel5 = 14;
    static inline bool unlockClaimed6 = false;
    static inline int milestoneLevel6 = 32;
    static inline bool unlockClaimed7 = false;
    // Cash rewards: the amount, the player level that earns it, its claimed flag.
    static inline int cashRewardAmount1 = 3000;
    static inline int cashRewardLevel1 = 10;
    static inline bool unlockClaimed8 = false;
    static inline int cashRewardAmount2 = 10000;
    static inline int cashRewardLevel2 = 16;
    static inline bool unlockClaimed9 = false;
    static inline int cashRewardAmount3 = 5000;
    static inline int cashRewardLevel3 = 12;
    static inline bool unlockClaimed10 = false;
    static inline int cashRewardAmount4 = 10000;
    static inline int cashRewardLevel4 = 18;
    static inline bool unlockClaimed11 = false;
    static inline int cashRewardAmount5 = 20000;
    static inline int cashRewardLevel5 = 28;
    static inline bool unlockClaimed12 = false;
    static inline int cashRewardAmount6 = 12000;
    static inline int cashRewardLevel6 = 22;
    static inline bool unlockClaimed13 = false;
    static inline int cashRewardAmount7 = 25000;
    static inline int cashRewardLevel7 = 30;
    static inline bool unlockClaimed14 = false;
    static inline int cashRewardAmount8 = 50000;
    static inline int cashRewardLevel8 = 36;
    static inline bool unlockClaimed15 = false;
    static inline int cashRewardAmount9 = 20000;
    static inline int cashRewardLevel9 = 34;
    static inline bool unlockClaimed16 = false;
    static inline int cashRewardAmount10 = 40000;
    static inline int cashRewardLevel10 = 38;
    static inline bool unlockClaimed17 = false;
    // The last reward has no claimed flag.
    static inline int cashRewardAmount11 = 80000;
    static inline int cashRewardLevel11 = 40;

    // Puts every field back to the value above (tests).
    static void ResetToClassDefaults();
};

}  // namespace game
