// The stand-ins as a player meets them in a window: the advertisement panel with its countdown
// and close button, the banner strip, the consent and permission dialogs, answered by pressing
// their buttons. Each is pictured (software rasteriser) into the build folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/sdk/AdPanel.h"
#include "engine/sdk/BannerStrip.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/ConsentDialog.h"
#include "engine/sdk/ConsentForm.h"
#include "engine/sdk/ConsentInformation.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/sdk/PermissionDialog.h"
#include "engine/sdk/Permissions.h"
#include "engine/sdk/RewardedAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/OffscreenDisplay.h"
#include "support/ScreenRasterizer.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;
using engine::Color;

// The colour under the overlays: a pixel close to it means that nothing was drawn there.
constexpr Color kGame = Color::Hex(0x3a4150);

// Adds up the differences of red, green and blue and leaves alpha out, so a limit such as 0.05f is
// shared by the three channels, not granted to each.
float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Runs the services in window mode on a screen of fixed size, so that tests can press the buttons
// of the real overlays and check single pixels.
class StandInPanelsTest : public testsupport::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The pixel positions in the tests assume 1280 x 720, the size of the image in Picture;
        // change them together.
        engine::ScreenDrawList::screenWidth = 1280;
        engine::ScreenDrawList::screenHeight = 720;
        Start({}, ServiceMode::Window);
    }
    // The screen as drawn now, over a plain game, written to the build folder as `file`.
    testsupport::RasterImage Picture(const char* file) {
        // Taking a picture runs a frame, so time and queued answers move on with it.
        Frame();
        testsupport::RasterImage img(1280, 720, kGame);
        testsupport::ScreenRasterizer::Draw(engine::ScreenDrawList::Current(), img);
        // Without the variable no file is written, and the checks still work on the image in
        // memory.
        if (const char* out = std::getenv("OVERTAKE_TEST_BINARY_DIR")) img.WritePng(std::string(out) + "/" + file);
        return img;
    }
    // Serves any ad type whose static Load takes a unit, a request and a callback. The error is
    // dropped: a failed load shows only as a null result, which is why callers assert on it.
    template <class Ad>
    std::shared_ptr<Ad> Load(const std::string& unit) {
        std::shared_ptr<Ad> loaded;
        // The callback writes to a local by reference, so the answer has to arrive within the wait
        // below.
        Ad::Load(unit, {}, [&loaded](std::shared_ptr<Ad> ad, std::optional<AdError>) { loaded = ad; });
        Wait(AdBehaviour::kDefaultLoadDelay);
        return loaded;
    }
};

// Follows one advertisement from load to close: the countdown runs, a click is reported, the
// button closes the panel, and the game's picture and time scale come back.
TEST_F(StandInPanelsTest, AnInterstitialCoversTheScreenCountsDownAndClosesByItsButton) {
    auto ad = Load<InterstitialAd>("home-to-garage");
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->onAdFullScreenContentClosed.AddListener([&events] { events.push_back("closed"); });
    ad->onAdClicked.AddListener([&events] { events.push_back("clicked"); });
    ad->Show();
    AdPanel* panel = AdPanel::Current();
    ASSERT_NE(panel, nullptr);
    Wait(2.0);
    const auto img = Picture("services-interstitial.png");
    EXPECT_EQ(panel->countdown()->text, "Ends in 3 s");
    // The pixel at x 20 lies beside the showcase and the one at x 340 inside it, so background and
    // showcase are both checked.
    EXPECT_LT(Distance(img.At(20, 360), OverlayLayout::kAdBackground), 0.05f) << "the game is covered";
    EXPECT_LT(Distance(img.At(340, 360), OverlayLayout::kAdShowcaseTop), 0.25f) << "the advertisement itself";
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game beneath is frozen";

    panel->showcase()->Press();
    // The label showed 3 s left, so 3.5 s more carries the countdown past its end. The panel must
    // still be up then.
    Wait(3.5);
    EXPECT_EQ(AdPanel::Current()->countdown()->text, "You may close the advertisement");
    EXPECT_EQ(events, (std::vector<std::string>{"clicked"})) << "it stays until the player closes it";
    AdPanel::Current()->closeButton()->Press();
    EXPECT_TRUE(events.size() == 1) << "the close is answered at the start of the next frame";
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed"}));
    EXPECT_EQ(AdPanel::Current(), nullptr);
    // Showing the panel set the scale to 0, so the close has to put it back or the game would stay
    // frozen.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    const auto after = Picture("services-interstitial-closed.png");
    EXPECT_LT(Distance(after.At(20, 360), kGame), 0.05f) << "the game is seen again";
}

TEST_F(StandInPanelsTest, ARewardedPanelEarnsItsRewardWhenItsCountdownEndsNotBefore) {
    // The second pass closes the panel about 1 s in, with the countdown still running, so the
    // reward must be missing although the close is reported.
    for (const bool watchToTheEnd : {true, false}) {
        SCOPED_TRACE(watchToTheEnd ? "watched" : "closed early");
        auto ad = Load<RewardedAd>("revive");
        ASSERT_NE(ad, nullptr);
        bool rewarded = false, closed = false;
        ad->onAdFullScreenContentClosed.AddListener([&closed] { closed = true; });
        ad->Show([&rewarded](Reward) { rewarded = true; });
        Wait(1.0);
        if (watchToTheEnd) {
            EXPECT_EQ(AdPanel::Current()->countdown()->text, "Reward in 9 s");
            Picture("services-rewarded.png");
            // 9 s were left on the label, so 9.5 s ends the countdown.
            Wait(9.5);
            EXPECT_TRUE(rewarded);
            EXPECT_EQ(AdPanel::Current()->countdown()->text, "Reward earned: close to collect it");
        }
        AdPanel::Current()->closeButton()->Press();
        // The listeners hold references to flags that live for one pass, so the close is waited
        // out before the pass ends.
        Wait(0.3);
        EXPECT_TRUE(closed);
        EXPECT_EQ(rewarded, watchToTheEnd);
    }
}

TEST_F(StandInPanelsTest, ABannerIsAStripOfItsSizeAtItsPositionThatTakesClicks) {
    // Two banners are up at once, which shows that each view keeps a strip of its own.
    auto adaptive = BannerView::Create("adaptive-unit", AdSize::AnchoredAdaptiveFullWidth(), AdPosition::Bottom());
    auto square = BannerView::Create("square-unit", AdSize::MediumRectangle(), AdPosition::Custom(20, 40));
    int clicks = 0;
    adaptive->onAdClicked.AddListener([&clicks] { ++clicks; });
    adaptive->LoadAd({});
    square->LoadAd({});
    Wait(AdBehaviour::kDefaultLoadDelay);
    const auto img = Picture("services-banners.png");
    // The adaptive strip spans the bottom 60 units; the square sits 20 in, 40 down, 300 x 250.
    EXPECT_LT(Distance(img.At(640, 30), OverlayLayout::kBanner), 0.05f);
    // Row 120 is above the strip's 60 units, so the game must show there.
    EXPECT_LT(Distance(img.At(640, 120), kGame), 0.05f);
    // Rows count from the bottom. The square's top edge is at 720 - 40 = 680, and 200 further
    // down, row 480, is still within its 250 units.
    EXPECT_LT(Distance(img.At(100, 720 - 40 - 200), OverlayLayout::kBanner), 0.05f);
    // Row 520 is level with the square, but its right edge is at 20 + 300 = 320, so column 340 is
    // just outside it.
    EXPECT_LT(Distance(img.At(340, 720 - 200), kGame), 0.05f);

    BannerStrip::Of(*adaptive)->Click();
    // The click is counted after a frame has run, not straight after Click.
    Frame();
    EXPECT_EQ(clicks, 1);
    adaptive->Hide();
    // Hiding takes the strip away at once: no frame runs between the two calls.
    EXPECT_EQ(BannerStrip::Of(*adaptive), nullptr);
    const auto hidden = Picture("services-banner-hidden.png");
    EXPECT_LT(Distance(hidden.At(640, 30), kGame), 0.05f);
}

TEST_F(StandInPanelsTest, TheConsentDialogIsAnsweredByThePlayerAndKept) {
    // Keeps three states apart: empty while unanswered, false for an error, true for an end
    // without one.
    std::optional<bool> done;
    // The form is asked for from inside the update's callback, so the update has answered before
    // the form is loaded. The half second below covers both steps.
    ConsentInformation::Update({}, [&done](ConsentCompletion) {
        ConsentForm::LoadAndShowConsentFormIfRequired([&done](ConsentCompletion e) { done = !e.has_value(); });
    });
    Wait(0.5);
    ConsentDialog* dialog = ConsentDialog::Current();
    ASSERT_NE(dialog, nullptr) << "a window's first start asks";
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    const auto img = Picture("services-consent.png");
    EXPECT_LT(Distance(img.At(640, 360), OverlayLayout::kCard), 0.05f);
    // Far from the card the game's colour is taken 62 % of the way to black: its red of 0x3a, or
    // 58, comes to about 22.
    EXPECT_LT(Distance(img.At(20, 20), Color::Lerp(kGame, Color::Hex(0x000000), 0.62f)), 0.05f) << "the game is dimmed";
    dialog->acceptButton()->Press();
    Wait(0.2);
    EXPECT_EQ(done, true);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_EQ(ConsentDialog::Current(), nullptr);

    // Nothing is answered after the restart, so the permission to request ads can only come from
    // what the first run stored.
    Restart({}, ServiceMode::Window);
    EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "kept across runs";
}

TEST_F(StandInPanelsTest, ThePermissionDialogOffersItsThreeAnswers) {
    std::string heard;
    PermissionCallbacks callbacks;
    // Only this callback is set. If the button gave another answer, heard would stay empty and the
    // check would fail.
    callbacks.permissionDeniedAndDontAskAgain = [&heard](const std::string& p) { heard = "never " + p; };
    Permissions::RequestUserPermission("notifications", callbacks);
    PermissionDialog* dialog = PermissionDialog::Current();
    ASSERT_NE(dialog, nullptr);
    Picture("services-permission.png");
    dialog->neverButton()->Press();
    Frame();
    Frame();
    EXPECT_EQ(heard, "never notifications");
    EXPECT_FALSE(Permissions::HasUserAuthorizedPermission("notifications"));
}

}  // namespace

namespace {

// The same parts drawn by the desktop renderer offscreen (OpenGL on Mesa), as a window shows them.
TEST_F(StandInPanelsTest, TheDesktopRendererDrawsThePanelAndTheDialogOffscreen) {
    // The tests above check a software picture of the draw list; here the pixels are read back
    // from the renderer itself. The display has to be open before its driver is used.
    testsupport::OffscreenDisplay display(1280, 720);
    OPEN_OFFSCREEN_OR_END(display);
    auto ad = Load<InterstitialAd>("splash");
    ASSERT_NE(ad, nullptr);
    ad->Show();
    Wait(1.0);
    // The driver draws only when told to, so each read-back follows a Draw of the state to be
    // checked.
    display.driver->Draw();
    const char* out = std::getenv("OVERTAKE_TEST_BINARY_DIR");
    if (out != nullptr) display.driver->SaveScreenshot(std::string(out) + "/services-interstitial-offscreen.png");
    const testsupport::Frame panel{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    EXPECT_LT(Distance(panel.At(20, 360), OverlayLayout::kAdBackground), 0.05f);
    EXPECT_LT(Distance(panel.At(300, 300), OverlayLayout::kAdShowcaseTop), 0.1f);
    // The panel is closed and given 0.3 s to go, so that the second picture shows the dialog
    // without the advertisement.
    AdPanel::Current()->closeButton()->Press();
    Wait(0.3);

    // No completion is passed to the form, as this test needs the dialog open and never answers
    // it.
    ConsentInformation::Update({}, [](ConsentCompletion) { ConsentForm::LoadAndShowConsentFormIfRequired(nullptr); });
    Wait(0.5);
    ASSERT_NE(ConsentDialog::Current(), nullptr);
    display.driver->Draw();
    if (out != nullptr) display.driver->SaveScreenshot(std::string(out) + "/services-consent-offscreen.png");
    const testsupport::Frame dialog{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
    EXPECT_LT(Distance(dialog.At(320, 200), OverlayLayout::kCard), 0.05f) << "the card, left of its buttons";
}

}  // namespace
