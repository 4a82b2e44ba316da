#pragma once
// The panel of a full-screen advertisement in a window: it covers the screen, names the format
// and the unit, counts the watch time down on the unscaled clock and has a close button; a click
// anywhere else on it is a click on the advertisement. A rewarded advertisement earns its reward
// when the countdown ends.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace engine::sdk {

class FullScreenAd;

class AdPanel : public Component {
public:
    // Opens the panel of `ad` on the overlay.
    static AdPanel* Open(const std::shared_ptr<FullScreenAd>& ad, double watchTime);
    // Removes the panel of `ad`, if it has one.
    static void CloseFor(const FullScreenAd* ad);
    // The open panel, if any (tests press its buttons).
    static AdPanel* Current();

    Button* closeButton() const { return closeButton_; }
    Button* showcase() const { return showcase_; }
    Text* countdown() const { return countdown_; }
    double remaining() const { return remaining_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshCountdown();

    // The service keeps a shown advertisement until it closes, whoever else lets it go.
    std::shared_ptr<FullScreenAd> ad_;
    double remaining_ = 0.0;
    bool watched_ = false;
    Button* closeButton_ = nullptr;
    Button* showcase_ = nullptr;
    Text* countdown_ = nullptr;
};

}  // namespace engine::sdk
