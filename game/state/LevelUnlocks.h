#pragma once
// The player levels at which ride features unlock, and a table of level rewards with their
// claimed flags. The ride compares PlayerProgress::playerLevel with the first three to enable
// the horn, the wheelie and looking around. Nothing reads the rest; the claimed flags are kept
// in the save all the same.
namespace game {

// Every field of LevelUnlocks with its class default. A fresh record is the class defaults.
struct LevelUnlocksValues {
    int hornUnlockLevel = 4;
    int wheelieUnlockLevel = 8;
    int lookAroundUnlockLevel = 26;
    bool unlockClaimed1 = false;
    // Milestone levels, each with its claimed flag.
    int milestoneLevel1 = 2;
    bool unlockClaimed2 = false;
    int milestoneLevel2 = 20;
    bool unlockClaimed3 = false;
    int milestoneLevel3 = 6;
    bool unlockClaimed4 = false;
    int milestoneLevel4 = 24;
    bool unlockClaimed5 = false;
    int milestoneLevel5 = 14;
    bool unlockClaimed6 = false;
    int milestoneLevel6 = 32;
    bool unlockClaimed7 = false;
    // Cash rewards: the amount, the player level that earns it, its claimed flag.
    int cashRewardAmount1 = 3000;
    int cashRewardLevel1 = 10;
    bool unlockClaimed8 = false;
    int cashRewardAmount2 = 10000;
    int cashRewardLevel2 = 16;
    bool unlockClaimed9 = false;
    int cashRewardAmount3 = 5000;
    int cashRewardLevel3 = 12;
    bool unlockClaimed10 = false;
    int cashRewardAmount4 = 10000;
    int cashRewardLevel4 = 18;
    bool unlockClaimed11 = false;
    int cashRewardAmount5 = 20000;
    int cashRewardLevel5 = 28;
    bool unlockClaimed12 = false;
    int cashRewardAmount6 = 12000;
    int cashRewardLevel6 = 22;
    bool unlockClaimed13 = false;
    int cashRewardAmount7 = 25000;
    int cashRewardLevel7 = 30;
    bool unlockClaimed14 = false;
    int cashRewardAmount8 = 50000;
    int cashRewardLevel8 = 36;
    bool unlockClaimed15 = false;
    int cashRewardAmount9 = 20000;
    int cashRewardLevel9 = 34;
    bool unlockClaimed16 = false;
    int cashRewardAmount10 = 40000;
    int cashRewardLevel10 = 38;
    bool unlockClaimed17 = false;
    // The last reward has no claimed flag.
    int cashRewardAmount11 = 80000;
    int cashRewardLevel11 = 40;

    bool operator==(const LevelUnlocksValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes
// LevelUnlocks::hornUnlockLevel, a reset or a copy of the whole goes through `values`.
struct LevelUnlocks {
    static inline LevelUnlocksValues values{};

    static inline auto& hornUnlockLevel = values.hornUnlockLevel;
    static inline auto& wheelieUnlockLevel = values.wheelieUnlockLevel;
    static inline auto& lookAroundUnlockLevel = values.lookAroundUnlockLevel;
    static inline auto& unlockClaimed1 = values.unlockClaimed1;
    static inline auto& milestoneLevel1 = values.milestoneLevel1;
    static inline auto& unlockClaimed2 = values.unlockClaimed2;
    static inline auto& milestoneLevel2 = values.milestoneLevel2;
    static inline auto& unlockClaimed3 = values.unlockClaimed3;
    static inline auto& milestoneLevel3 = values.milestoneLevel3;
    static inline auto& unlockClaimed4 = values.unlockClaimed4;
    static inline auto& milestoneLevel4 = values.milestoneLevel4;
    static inline auto& unlockClaimed5 = values.unlockClaimed5;
    static inline auto& milestoneLevel5 = values.milestoneLevel5;
    static inline auto& unlockClaimed6 = values.unlockClaimed6;
    static inline auto& milestoneLevel6 = values.milestoneLevel6;
    static inline auto& unlockClaimed7 = values.unlockClaimed7;
    static inline auto& cashRewardAmount1 = values.cashRewardAmount1;
    static inline auto& cashRewardLevel1 = values.cashRewardLevel1;
    static inline auto& unlockClaimed8 = values.unlockClaimed8;
    static inline auto& cashRewardAmount2 = values.cashRewardAmount2;
    static inline auto& cashRewardLevel2 = values.cashRewardLevel2;
    static inline auto& unlockClaimed9 = values.unlockClaimed9;
    static inline auto& cashRewardAmount3 = values.cashRewardAmount3;
    static inline auto& cashRewardLevel3 = values.cashRewardLevel3;
    static inline auto& unlockClaimed10 = values.unlockClaimed10;
    static inline auto& cashRewardAmount4 = values.cashRewardAmount4;
    static inline auto& cashRewardLevel4 = values.cashRewardLevel4;
    static inline auto& unlockClaimed11 = values.unlockClaimed11;
    static inline auto& cashRewardAmount5 = values.cashRewardAmount5;
    static inline auto& cashRewardLevel5 = values.cashRewardLevel5;
    static inline auto& unlockClaimed12 = values.unlockClaimed12;
    static inline auto& cashRewardAmount6 = values.cashRewardAmount6;
    static inline auto& cashRewardLevel6 = values.cashRewardLevel6;
    static inline auto& unlockClaimed13 = values.unlockClaimed13;
    static inline auto& cashRewardAmount7 = values.cashRewardAmount7;
    static inline auto& cashRewardLevel7 = values.cashRewardLevel7;
    static inline auto& unlockClaimed14 = values.unlockClaimed14;
    static inline auto& cashRewardAmount8 = values.cashRewardAmount8;
    static inline auto& cashRewardLevel8 = values.cashRewardLevel8;
    static inline auto& unlockClaimed15 = values.unlockClaimed15;
    static inline auto& cashRewardAmount9 = values.cashRewardAmount9;
    static inline auto& cashRewardLevel9 = values.cashRewardLevel9;
    static inline auto& unlockClaimed16 = values.unlockClaimed16;
    static inline auto& cashRewardAmount10 = values.cashRewardAmount10;
    static inline auto& cashRewardLevel10 = values.cashRewardLevel10;
    static inline auto& unlockClaimed17 = values.unlockClaimed17;
    static inline auto& cashRewardAmount11 = values.cashRewardAmount11;
    static inline auto& cashRewardLevel11 = values.cashRewardLevel11;

    // Puts every field back to its class default (tests).
    static void ResetToClassDefaults() { values = {}; }
};

}  // namespace game
