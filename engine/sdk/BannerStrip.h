#pragma once
// A banner on the overlay in a window: a strip of the banner's size at its position, naming its
// unit; a click on it is a click on the banner.
#include <memory>

#include "engine/core/Component.h"

namespace engine::sdk {

class BannerView;

class BannerStrip : public Component {
public:
    // Draws the banner's strip when it is on screen, removes it when not.
    static void Sync(BannerView& banner);
    // The strip drawn for `banner`, if any.
    static BannerStrip* Of(const BannerView& banner);

    void Click();

protected:
    void Update() override;

private:
    std::weak_ptr<BannerView> banner_;
};

}  // namespace engine::sdk
