#pragma once
// The cross-promotion of the menu scene: each visit of the menu downloads the feed again
// (FileLoader), and the home menu's start asks whether to show the popup of the game chosen.
//
// The popup shows (TryShowPromo) when, in this order: the internet is reachable; the promotion
// is ready (a download has finished since this manager was made, a store link is kept and the
// kept picture reads as a picture); the game is under its show limit (0: no limit); it was not
// shown already in this visit, unless the feed allows that; it was not clicked, unless the feed
// allows that; and then the display-opportunity counter reaches `counter_CrossPromoShow` while
// `state_CrossPromoShow` is on (the counter starts again from 0 each time it does). So with a
// counter of 2 the popup shows at every second opening at which it could show.
//
// The garage's promotion button opens the same popup without any of the rules (OpenPromoPopup);
// neither opens one without a picture to show.
// Works in: Awake (takes `instance` and starts the feed download).
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/promotion/FileLoader.h"
#include "game/services/promotion/PromoFile.h"

namespace engine { class Object; }

namespace game {

class CrossPromoManager : public engine::Component {
public:
    using CompleteMethod = std::function<void(bool success, const std::string& errorText)>;

    // The manager of the menu scene now loaded; none before the first menu or while it is gone.
    static inline engine::Ref<CrossPromoManager> instance;
    // A feed download has finished (well or not) since the current manager was made.
    static inline bool loaded = false;

    // --- feed state ---
    PromoFile promoFile;
    // The chosen game's limits (those of a manager that received none: no cap, both flags off).
    int gameNoOfTimesToShow = 0;
    bool gameDoNotShowAfterClick = false;
    bool gameAllowMultipleDisplays = false;
    CompleteMethod completeMethod;
    bool initializeCalled = false;
    engine::Ref<FileLoader> fileLoader;

    // --- show state ---
    // The popup's template path (scene data).
    std::string crossPromoPopup;
    bool shownThisSession = false;

    // Starts the feed download once (later calls do nothing).
    void Initialize(CompleteMethod onComplete);
    void OnPromoFileLoaded(const std::optional<std::string>& errorText);

    static int LoadPromoCounter();
    static void SavePromoCounter(int value);
    bool IsPromoReady() const;
    bool ShouldShowPromo();
    bool CheckPromoCounter();
    void TryShowPromo();
    void ShowPromo();
    void OpenPromoPopup();
    // Allows the app-open advertisement again one second of game time from now. It touches
    // nothing of the manager, so it may run on another component (the popup) and outlive it.
    engine::Routine AllowAppOpenAdLater() const;

    static void ResetToClassDefaults();

protected:
    void Awake() override;

private:
    // The popup made from the template; null (nothing made) without a picture to show.
    engine::Object* CreatePopup();
};

}  // namespace game
