/*
 * Writes the state of the advertisement and promotion services into one label, as text rebuilt
 * whole at each refresh. Enabling the panel refreshes at once, so old values aren't shown, and
 * Update repeats it whenever the set interval has passed.
 */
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

// One line of the panel: its label and its value, a long value cut to the panel's width.
void AddLine(std::string& out, const char* label, const std::string& value) {
    // The break goes before a line, not after it, so the text neither starts nor ends with an
    // empty one.
    if (!out.empty()) out += '\n';
    out += label;
    if (value.size() <= T::kLongestValue) {
        out += value;
        return;
    }
    // The mark's length comes out of the value's share, so a cut value is exactly kLongestValue
    // long: were the limit 40 and the mark 3, 37 characters would remain. The mark must not be
    // longer than the limit, or the unsigned subtraction wraps.
    out.append(value, 0, T::kLongestValue - std::char_traits<char>::length(T::kCut));
    out += T::kCut;
}

}  // namespace

std::string ServicesStatus::Describe() {
    using M = AdAndAnalyticsManager;
    std::string text;
    AddLine(text, T::kOnlineReady, YesNo(M::isOnlineServicesReady));
    AddLine(text, T::kInternet, std::string(engine::Reachability::Name(engine::Reachability::Current())));
    AddLine(text, T::kFeedLink, OrNone(M::crossPromoFileLink));
    AddLine(text, T::kPromotionSwitch, YesNo(M::state_CrossPromoShow));
    AddLine(text, T::kPromotionCounter, std::to_string(M::counter_CrossPromoShow));
    AddLine(text, T::kPromotionLoaded, YesNo(CrossPromoManager::loaded));
    AddLine(text, T::kPromotedGame, OrNone(CrossPromoCache::GetCurrentGameId()));
    AddLine(text, T::kShownCount, std::to_string(CrossPromoCache::GetShownCount()));
    return text;
}

void ServicesStatus::OnEnable() { Refresh(); }

void ServicesStatus::Update() {
    // Unscaled time keeps the panel refreshing while the time scale is held at zero.
    if (engine::Time::unscaledTime >= nextRefresh_) Refresh();
}

void ServicesStatus::Refresh() {
    // Counted from now, not from the missed moment, so a long pause brings one refresh and no
    // series of them.
    nextRefresh_ = engine::Time::unscaledTime + ConsoleLayout::kStatusRefreshSeconds;
    if (engine::Text* label = status.Get()) label->text = Describe();
}

}  // namespace game
