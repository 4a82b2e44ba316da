#include "game/services/console/ServicesStatus.h"

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Text.h"
#include "game/resources/ConsoleLayout.h"
#include "game/resources/ConsoleTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"

namespace game {

namespace {

namespace T = ConsoleTexts;

std::string YesNo(bool value) { return value ? T::kYes : T::kNo; }
std::string OrNone(const std::string& text) { return text.empty() ? T::kNone : text; }

// A long text cut to the panel's width.
std::string Shortened(const std::string& text) {
    if (text.size() <= T::kLongestValue) return text;
    return text.substr(0, T::kLongestValue - 3) + T::kCut;
}

}  // namespace

std::string ServicesStatus::Describe() {
    using M = AdAndAnalyticsManager;
    std::string text;
    text += T::kOnlineReady + YesNo(M::isOnlineServicesReady) + "\n";
    text += T::kInternet + std::string(engine::Reachability::Name(engine::Reachability::Current())) + "\n";
    text += T::kFeedLink + Shortened(OrNone(M::crossPromoFileLink)) + "\n";
    text += T::kPromotionSwitch + YesNo(M::state_CrossPromoShow) + "\n";
    text += T::kPromotionCounter + std::to_string(M::counter_CrossPromoShow) + "\n";
    text += T::kPromotionLoaded + YesNo(CrossPromoManager::loaded) + "\n";
    text += T::kPromotedGame + Shortened(OrNone(CrossPromoCache::GetCurrentGameId())) + "\n";
    text += T::kShownCount + std::to_string(CrossPromoCache::GetShownCount());
    return text;
}

void ServicesStatus::OnEnable() { Refresh(); }

void ServicesStatus::Update() {
    if (engine::Time::unscaledTime >= nextRefresh_) Refresh();
}

void ServicesStatus::Refresh() {
    nextRefresh_ = engine::Time::unscaledTime + ConsoleLayout::kStatusRefreshSeconds;
    if (engine::Text* label = status.Get()) label->text = Describe();
}

}  // namespace game
