#pragma once
// What interstitial, rewarded and app-open advertisements share: a loaded advertisement of one
// unit that can be shown once, its events, and destroy.
//
// Shown, it covers the game until it closes: in a window a panel names its format and unit,
// counts its watch time down and has a close button (a click elsewhere on it is a click on the
// advertisement); headless, it closes when the scenario says (by default after its watch time).
// The game beneath is frozen meanwhile (a hold on the time scale), as a phone stops a game that
// an advertisement covers. Events, each on the main thread at the start of a frame: opened, then
// impression recorded and paid; clicked; closed. Showing one that cannot be shown raises
// failed-to-show instead. A destroyed advertisement raises nothing more.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TimeHold.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/ServiceEvent.h"
#include "engine/sdk/ServiceScenario.h"

namespace engine::sdk {

class AdPanel;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    void Destroy();
    bool destroyed() const { return state_ == State::Destroyed; }
    // On screen now.
    bool showing() const { return state_ == State::Showing; }
    ResponseInfo GetResponseInfo() const { return response_; }
    // The value the last paid event carried (what the revenue hooks pass on).
    const AdValue& lastPaidValue() const { return paid_; }

    ServiceEvent<AdValue> onAdPaid;
    ServiceEvent<> onAdImpressionRecorded;
    ServiceEvent<> onAdClicked;
    ServiceEvent<> onAdFullScreenContentOpened;
    ServiceEvent<> onAdFullScreenContentClosed;
    ServiceEvent<AdError> onAdFullScreenContentFailed;

protected:
    using Made = std::function<std::shared_ptr<FullScreenAd>(const ResolvedAdBehaviour&)>;
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    FullScreenAd(AdFormat format, std::string unitId, ResolvedAdBehaviour behaviour);
    // Loads one advertisement of the unit: after the scenario's delay, `done` gets one made by
    // `make`, or the error.
    static void LoadAny(AdFormat format, const std::string& unitId, const AdRequest& request, const Made& make,
                        Loaded done);
    // LoadAny for an advertisement of type T.
    template <class T>
    static void LoadAs(AdFormat format, const std::string& unitId, const AdRequest& request,
                       std::function<void(std::shared_ptr<T>, std::optional<AdError>)> done) {
        LoadAny(
            format, unitId, request,
            [format, unitId](const ResolvedAdBehaviour& b) { return std::shared_ptr<FullScreenAd>(new T(format, unitId, b)); },
            [done = std::move(done)](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                if (done) done(std::static_pointer_cast<T>(ad), std::move(error));
            });
    }
    // `onReward` (rewarded advertisements) is called when the reward is earned.
    void ShowAd(std::function<void(Reward)> onReward);

private:
    friend class AdPanel;
    enum class State { Loaded, Showing, Shown, Destroyed };

    // Runs `work` at the start of a later frame unless the advertisement is destroyed by then.
    void Later(double delaySeconds, std::function<void(FullScreenAd&)> work);
    void Fail(const std::string& message);
    // The panel's doings, answered at the start of the next frame.
    void Click();
    void WatchEnded();
    void Close();
    // The answers themselves.
    void RaiseClicked();
    void RaiseReward();
    void RaiseClosed();
    std::string Describe() const;

    AdFormat format_;
    std::string unitId_;
    ResolvedAdBehaviour behaviour_;
    ResponseInfo response_;
    AdValue paid_;
    State state_ = State::Loaded;
    bool rewarded_ = false;
    bool closing_ = false;
    std::function<void(Reward)> onReward_;
    TimeHold hold_;
};

}  // namespace engine::sdk
