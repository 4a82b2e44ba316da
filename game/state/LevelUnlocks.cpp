/*
 * Puts the shared level-unlock record back to its starting numbers field by field; the names
 * assigned here are references into LevelUnlocks::values, so the record itself changes.
 */
#include "game/state/LevelUnlocks.h"

namespace game {

// These numbers repeat the member defaults of LevelUnlocksValues; a default changed in only one
// place would make a reset record compare unequal to a fresh one.
void LevelUnlocks::ResetToClassDefaults() {
    hornUnlockLevel = 4;
    wheelieUnlockLevel = 8;
    lookAroundUnlockLevel = 26;
    unlockClaimed1 = false;
    milestoneLevel1 = 2;
    unlockClaimed2 = false;
    milestoneLevel2 = 20;
    unlockClaimed3 = false;
    milestoneLevel3 = 6;
    unlockClaimed4 = false;
    milestoneLevel4 = 24;
    unlockClaimed5 = false;
    milestoneLevel5 = 14;
    unlockClaimed6 = false;
    milestoneLevel6 = 32;
    unlockClaimed7 = false;
    // Rewards are not numbered in level order: reward 2 belongs to level 16, reward 3 to level 12.
    cashRewardAmount1 = 3000;
    cashRewardLevel1 = 10;
    unlockClaimed8 = false;
    cashRewardAmount2 = 10000;
    cashRewardLevel2 = 16;
    unlockClaimed9 = false;
    cashRewardAmount3 = 5000;
    cashRewardLevel3 = 12;
    unlockClaimed10 = false;
    cashRewardAmount4 = 10000;
    cashRewardLevel4 = 18;
    unlockClaimed11 = false;
    cashRewardAmount5 = 20000;
    cashRewardLevel5 = 28;
    unlockClaimed12 = false;
    cashRewardAmount6 = 12000;
    cashRewardLevel6 = 22;
    unlockClaimed13 = false;
    cashRewardAmount7 = 25000;
    cashRewardLevel7 = 30;
    unlockClaimed14 = false;
    cashRewardAmount8 = 50000;
    cashRewardLevel8 = 36;
    unlockClaimed15 = false;
    cashRewardAmount9 = 20000;
    cashRewardLevel9 = 34;
    unlockClaimed16 = false;
    cashRewardAmount10 = 40000;
    cashRewardLevel10 = 38;
    unlockClaimed17 = false;
    cashRewardAmount11 = 80000;
    cashRewardLevel11 = 40;
}

}  // namespace game
