/*
 * Computes upgrade prices and keeps a bike's decals and wrap flag in the player preferences. Each
 * stat's price goes through one shared formula, and each preference key is built from a prefix and
 * the bike's id, so bikes with different ids do not share entries.
 */
#include "game/state/BikeValues.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/PlayerPrefs.h"
#include "game/resources/BikeTexts.h"
#include "game/state/Utility.h"

namespace game {

int BikeValues::UpgradePrice(int upgradesBought) const {
    // The counters come from the player's save: a negative or huge value must not give a price
    // below the base (a cheap upgrade) or overflow into a negative one.
    const std::int64_t bought = std::max(upgradesBought, 0);
    // With a base of 500 the price is 500 for the first upgrade, 750 after one bought and 1250
    // after three. The half is an integer division, so a base of 501 adds 250 per step. The
    // product is formed in 64 bits and narrowed only by the clamp.
    const std::int64_t price = static_cast<std::int64_t>(baseUpgradePrice) + bought * (baseUpgradePrice / 2);
    return Utility::ClampToInt(price);
}

std::string BikeValues::KeyFor(const char* prefix) const { return prefix + std::to_string(uniqueId); }

// A bike with no saved entry reads as 0, which means no decal, and for the wrap flag below that
// the paint shows.
int BikeValues::GetSavedDecal0() const { return engine::PlayerPrefs::GetInt(KeyFor(BikeTexts::kDecal0Prefix), 0); }
int BikeValues::GetSavedDecal1() const { return engine::PlayerPrefs::GetInt(KeyFor(BikeTexts::kDecal1Prefix), 0); }
int BikeValues::GetSavedDecal2() const { return engine::PlayerPrefs::GetInt(KeyFor(BikeTexts::kDecal2Prefix), 0); }
int BikeValues::GetSavedDecal3() const { return engine::PlayerPrefs::GetInt(KeyFor(BikeTexts::kDecal3Prefix), 0); }
void BikeValues::SetSavedDecal0(int decal) { engine::PlayerPrefs::SetInt(KeyFor(BikeTexts::kDecal0Prefix), decal); }
void BikeValues::SetSavedDecal1(int decal) { engine::PlayerPrefs::SetInt(KeyFor(BikeTexts::kDecal1Prefix), decal); }
void BikeValues::SetSavedDecal2(int decal) { engine::PlayerPrefs::SetInt(KeyFor(BikeTexts::kDecal2Prefix), decal); }
void BikeValues::SetSavedDecal3(int decal) { engine::PlayerPrefs::SetInt(KeyFor(BikeTexts::kDecal3Prefix), decal); }
int BikeValues::GetWrapFlag() const { return engine::PlayerPrefs::GetInt(KeyFor(BikeTexts::kWrapFlagPrefix), 0); }
void BikeValues::SetWrapFlag(int flag) { engine::PlayerPrefs::SetInt(KeyFor(BikeTexts::kWrapFlagPrefix), flag); }

}  // namespace game
