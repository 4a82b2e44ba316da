// What follows the results: a newly affordable bike, or a request to rate the game.
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

std::string AnnouncedKey(const BikeValues& bike) { return RideTexts::kBikeAnnouncedKeyPrefix + bike.bikeName; }

}  // namespace

std::vector<engine::Ref<BikeValues>> GameUI::FindNewAffordableBikes(int cash) {
    std::vector<engine::Ref<BikeValues>> found;
    for (const engine::Ref<BikeValues>& ref : BikeManager::GetInstance()->motorProperties) {
        BikeValues* bike = ref.Get();
        if (bike == nullptr || bike->buyType != UnlockMethod::Cash || bike->price > cash || bike->isOwned) continue;
        const std::string key = AnnouncedKey(*bike);
        if (engine::PlayerPrefs::GetInt(key, 0) != 0) continue;
        found.push_back(ref);
        engine::PlayerPrefs::SetInt(key, 1);
        break;
    }
    return found;
}

void GameUI::CheckNewBikeOrRateUs() {
    // The announcement of a newly affordable bike opens the garage's unlocked-bike panel, which is
    // not part of the game yet: no bike is looked for (nor marked as announced) until it is.
    newAffordableBikes.clear();
    shownBikeIndex = 0;
    newBikePanelPending = false;

    const PlayManager* rules = PlayManager::CachedInstance();
    if (RideSettings::mode != Mode::Career || rules == nullptr || !rules->isMissionCompleted) return;
    if (engine::PlayerPrefs::GetInt(RideTexts::kRatedKey, 0) == 1) return;
    // Asked last: the rule counts its asks.
    if (!AdAndAnalyticsManager::ShowRateUs()) return;
    if (InGameUIManager* hud = InGameUIManager::Instance.Get(); hud != nullptr && hud->rateUsPanel) {
        hud->rateUsPanel->SetActive(true);
    }
    AdAndAnalyticsManager::HideEveryBanner();
    StaticsAndConstants::SaveRateUsCounter(0);
}

}  // namespace game
