#pragma once
// The loading screen of every scene change after launch: it loads the scene named in
// GameSettings::nextSceneName and shows the load's progress (0.9, loaded, reads as 100 %). At
// the end of the first load after a launch (the fresh-launch flag still 1) it offers the
// start-up interstitial and clears the flag. A name that is no scene is logged and the menu is
// loaded instead.
// Works in: Start (the load).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadScene : public engine::Component {
public:
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> fillImage;

    // The bar's share for a load progress: progress / 0.9, held to 0..1.
    static float ShownProgress(float progress);
    // The label for a percentage: the nearest whole number, halves to the even one.
    static std::string PercentText(float percent);

protected:
    void Start() override;

private:
    engine::Routine LoadSceneRoutine();
    // The end of a load: the fresh launch's offer of the start-up interstitial.
    static void OfferSplashOnce();
};

}  // namespace game
