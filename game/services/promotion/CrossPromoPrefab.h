#pragma once
// The promotion popup: the kept picture of the promoted game above every other canvas, with the
// game frozen beneath it. Tapping the picture opens the game's store page (https links only) and
// counts as a click; the close button closes it. Closing plays the closing animation (real time),
// gives the game its time back at once, and lets the popup go once the animation has played.
// While it is up no adaptive banner shows.
// Works in: Awake (brings an event system when the scene has none, freezes the game), OnEnable /
// OnDisable (the adaptive banner), Start (sorting, scaler, picture).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MessageTarget.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeHold.h"

namespace engine {
class Animator;
class Canvas;
class CanvasScaler;
class Image;
}  // namespace engine

namespace game {

class CrossPromoPrefab : public engine::Component, public engine::MessageTarget {
public:
    CrossPromoPrefab() = default;
    // A popup is made from its template, never copied: it holds the game's time.
    CrossPromoPrefab(const CrossPromoPrefab&) = delete;

    // --- set in the template ---
    // Template path of the event system the popup brings when the scene has none.
    std::string eventSystem;
    // Shows the picture; carries an aspect-ratio fitter.
    engine::Ref<engine::Image> promoImage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> scaler;

    // The time scale when the popup was made.
    float savedTimeScale = 1.0f;

    // Handlers of the picture and of the close button.
    void OpenURL();
    void ClosePopup();
    bool isClosing() const { return closing_; }

    bool OnMessage(std::string_view name) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::TimeHold hold_;
    bool closing_ = false;
};

}  // namespace game
