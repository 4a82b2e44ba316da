#pragma once
// A banner: made with its unit, size and position, loaded, then shown and hidden until it is
// destroyed. Once loaded it shows unless hidden; in a window it is a drawn strip of its size at
// its position that the player can click. Events (main thread, start of a frame): loaded or
// load failed after the scenario's delay; on a load, impression recorded and paid; clicked.
#include <memory>
#include <string>

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/ServiceEvent.h"

namespace engine::sdk {

class BannerStrip;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    ResponseInfo GetResponseInfo() const { return response_; }
    const AdValue& lastPaidValue() const { return paid_; }

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    // Loaded, not hidden and not destroyed: on screen.
    bool visible() const { return loaded_ && !hidden_ && !destroyed_; }

    ServiceEvent<> onBannerAdLoaded;
    ServiceEvent<AdError> onBannerAdLoadFailed;
    ServiceEvent<AdValue> onAdPaid;
    ServiceEvent<> onAdImpressionRecorded;
    ServiceEvent<> onAdClicked;
    ServiceEvent<> onAdFullScreenContentOpened;
    ServiceEvent<> onAdFullScreenContentClosed;

    // The banners on screen now.
    static int VisibleCount();
    // Forgets every banner (the engine's reset).
    static void ForgetAll();

private:
    friend class BannerStrip;
    BannerView(std::string unitId, AdSize size, AdPosition position);
    // Draws or removes the strip as the banner's state says (windows only).
    void Refresh();
    void Click();
    std::string Describe() const;

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo response_;
    AdValue paid_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    int loadsStarted_ = 0;
};

}  // namespace engine::sdk
