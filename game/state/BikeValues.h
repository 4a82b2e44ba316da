#pragma once
// One bike of the catalogue: how it is unlocked, what it costs, its three stats with their
// upgrade levels and its colour. The scene sets the values; the save layer overwrites the
// owned flag, the upgrades bought and the selected colour from the player's save.
#include <string>

#include "engine/core/Component.h"
#include "game/resources/GameTypes.h"

namespace game {

class BikeValues : public engine::Component {
public:
    // Upper bound of a stat's upgrade counter.
    static constexpr int maxUpgrade = 330;
    // Stat points one upgrade adds.
    static constexpr int perUpgradeIncrement = 5;

    UnlockMethod buyType = UnlockMethod::Cash;
    // Saved keys of the bike end with this id, so it never changes once shipped.
    int uniqueId = 0;
    std::string templateName;
    std::string soundEventName;
    // Player level needed when buyType is Level.
    int requiredLevel = 0;
    // Cash or gold, or the number of advertisements to watch for RewardedAd.
    int price = 0;
    // The scene value is the default of the saved flag.
    bool isOwned = false;
    int lifeCount = 1;
    // Price of the first upgrade of each stat.
    int baseUpgradePrice = 500;

    float powerBase = 50.0f;
    int powerUpgradeMax = 3;
    int powerUpgradeCur = 0;
    float handlingBase = 50.0f;
    int handlingUpgradeMax = 3;
    int handlingUpgradeCur = 0;
    float brakingBase = 50.0f;
    int brakingUpgradeMax = 3;
    int brakingUpgradeCur = 0;

    // Colour of a bike never painted.
    int defaultColorIndex = 0;
    int selectedColorIndex = 0;
    std::string bikeName;
    // Name of the bike's picture in the game's resources.
    std::string bikeImage;

    // A stat as shown: its base plus what the upgrades bought add.
    static float ShownStat(float base, int upgradesBought) {
        return base + static_cast<float>(upgradesBought) * static_cast<float>(perUpgradeIncrement);
    }

    // Price of the next upgrade: the base price plus half of it per upgrade already bought.
    int GetPowerUpgradePrice() const { return UpgradePrice(powerUpgradeCur); }
    int GetHandlingUpgradePrice() const { return UpgradePrice(handlingUpgradeCur); }
    int GetBrakingUpgradePrice() const { return UpgradePrice(brakingUpgradeCur); }

    // Decal chosen in each of the four categories (0 = none) and whether the wrap replaces the
    // paint (1). Plain preference entries keyed by the bike's id; the caller flushes.
    int GetSavedDecal0() const;
    int GetSavedDecal1() const;
    int GetSavedDecal2() const;
    int GetSavedDecal3() const;
    void SetSavedDecal0(int decal);
    void SetSavedDecal1(int decal);
    void SetSavedDecal2(int decal);
    void SetSavedDecal3(int decal);
    int GetWrapFlag() const;
    void SetWrapFlag(int flag);

private:
    int UpgradePrice(int upgradesBought) const;
    std::string KeyFor(const char* prefix) const;
};

}  // namespace game
