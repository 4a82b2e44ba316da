/*
 * Runs the promotion for one menu visit. Awake starts the feed download, FileLoader fills in the
 * chosen game's limits and stored data, and OnPromoFileLoaded ends that phase. TryShowPromo then
 * checks the rules and opens the popup, while OpenPromoPopup goes straight to CreatePopup. The
 * limits and shownThisSession belong to this manager, but the opportunity counter is in
 * PlayerPrefs and carries over between visits and runs.
 */
#include "game/services/promotion/CrossPromoManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/Reachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/PromoLayout.h"
#include "game/resources/PromoTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/promotion/CrossPromoCache.h"

namespace game {

namespace T = PromoTexts;

void CrossPromoManager::Awake() {
    instance = this;
    Initialize({});
}

void CrossPromoManager::Initialize(CompleteMethod onComplete) {
    if (initializeCalled) return;
    // The flag is static, so a download finished under an earlier manager must not count for this
    // one.
    loaded = false;
    completeMethod = std::move(onComplete);
    fileLoader = gameObject()->AddComponent<FileLoader>();
    // The answer can come after the menu scene is gone; the Ref then gives null and the callback
    // does nothing, where a captured raw pointer would dangle.
    const engine::Ref<CrossPromoManager> self(this);
    fileLoader->LoadPromoFile(AdAndAnalyticsManager::crossPromoFileLink,
                              [self](const std::optional<std::string>& errorText) {
                                  if (CrossPromoManager* manager = self.Get()) manager->OnPromoFileLoaded(errorText);
                              });
    initializeCalled = true;
}

void CrossPromoManager::OnPromoFileLoaded(const std::optional<std::string>& errorText) {
    loaded = true;
    if (completeMethod) {
        // The callback is moved out and the member cleared before the call, so it runs once even
        // if it leads back here.
        const CompleteMethod callback = std::move(completeMethod);
        completeMethod = nullptr;
        const std::string text = errorText.value_or(std::string());
        // An empty error text means success.
        callback(text.empty(), text);
    }
    if (FileLoader* loader = fileLoader.Get()) engine::Object::Destroy(loader);
}

int CrossPromoManager::LoadPromoCounter() { return engine::PlayerPrefs::GetInt(T::kPromoCounterKey, 0); }

void CrossPromoManager::SavePromoCounter(int value) {
    engine::PlayerPrefs::SetInt(T::kPromoCounterKey, value);
    engine::PlayerPrefs::Save();
}

bool CrossPromoManager::IsPromoReady() const {
    // The kept picture must read as one: a file that exists but does not decode shows nothing.
    return loaded && CrossPromoCache::HasCurrentStoreUrl() && CrossPromoCache::HasPopupImage() &&
           CrossPromoCache::LoadPopupSprite() != nullptr;
}

bool CrossPromoManager::ShouldShowPromo() {
    if (!engine::Reachability::InternetReachable()) return false;
    if (!IsPromoReady()) return false;
    // With a limit of 3, counts 0, 1 and 2 pass and 3 is refused.
    if (gameNoOfTimesToShow != 0 && CrossPromoCache::GetShownCount() >= gameNoOfTimesToShow) return false;
    if (shownThisSession && !gameAllowMultipleDisplays) return false;
    if (gameDoNotShowAfterClick && CrossPromoCache::WasClicked()) return false;
    // Must stay last: this check writes the counter, and an opening refused by an earlier rule
    // must not use up an opportunity.
    return CheckPromoCounter();
}

bool CrossPromoManager::CheckPromoCounter() {
    const int counter = LoadPromoCounter() + 1;
    SavePromoCounter(counter);
    // With counter_CrossPromoShow at 2, the first call stores 1 and refuses, the second reaches 2,
    // stores 0 and accepts. While the promotion is switched off the count keeps growing, so the
    // first call after it is switched on can pass at once.
    if (counter < AdAndAnalyticsManager::counter_CrossPromoShow || !AdAndAnalyticsManager::state_CrossPromoShow) {
        return false;
    }
    SavePromoCounter(0);
    return true;
}

void CrossPromoManager::TryShowPromo() {
    if (ShouldShowPromo()) ShowPromo();
}

void CrossPromoManager::ShowPromo() {
    // A popup that was not made must not count as shown.
    if (CreatePopup() == nullptr) return;
    CrossPromoCache::IncrementShownCount();
    shownThisSession = true;
    AdAndAnalyticsManager::HideBannerOfType(BannerType::Adaptive);
}

// Leaves the shown count and shownThisSession as they are, so opening the popup from the garage
// uses up none of the game's turns.
void CrossPromoManager::OpenPromoPopup() { CreatePopup(); }

engine::Object* CrossPromoManager::CreatePopup() {
    // The popup's own Start loads the picture again; checking here avoids making a popup that
    // would freeze the game only to destroy itself.
    if (CrossPromoCache::LoadPopupSprite() == nullptr) {
        engine::Log::Error(T::kNoPopupPicture);
        return nullptr;
    }
    return engine::Object::Instantiate(crossPromoPopup);
}

engine::Routine CrossPromoManager::AllowAppOpenAdLater() const {
    // This wait runs on game time, so it does not advance while the popup still holds the time.
    co_await engine::WaitForSeconds{PromoLayout::kAppOpenAllowedAfterSeconds};
    AdAndAnalyticsManager::canShowAppOpenAd = true;
}

void CrossPromoManager::ResetToClassDefaults() {
    instance = nullptr;
    loaded = false;
}

}  // namespace game
