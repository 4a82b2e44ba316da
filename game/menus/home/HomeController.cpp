/*
 * Turns menu button presses into writes to the shared RideSettings, saves them, and then either
 * asks MenuAnimationManager for the next screen or reloads the ride scene. Outside the career the
 * path runs from ChooseMode through ChooseTimeOfDay to ChooseDirection, which starts the ride,
 * except in Relax, where the density panel comes in between. In the career, OpenCareerLevels
 * selects a level and PlayLevel starts one, both through ApplySelectedLevelSettings. The labels
 * are derived from the selected bike and the cash balance, so they have to be refreshed after
 * either changes.
 */
#include "game/menus/home/HomeController.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/menus/navigation/MenuAnimationManager.h"
#include "game/resources/MenuTexts.h"
#include "game/resources/RideRunTexts.h"
#include "game/resources/RideTexts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/SetAdRewardType.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

namespace {

// The menu camera's turn towards the garage's view and the gloves' view.
constexpr engine::Vector3 kGarageView{15.0f, 120.0f, 0.0f};
constexpr engine::Vector3 kGlovesView{90.0f, 0.0f, -180.0f};
constexpr float kCameraTurnSeconds = 0.4f;

void Click() { SoundController::GetInstance()->PlayButtonClick(); }

// MenuAnimationManager stores itself in Instance in its own Awake, so this can be null, and
// callers check it before use.
MenuAnimationManager* Navigator() { return MenuAnimationManager::Instance.Get(); }

void Interstitial(AdTransition transition) { AdAndAnalyticsManager::TryShowTransitionInterstitial(transition); }

// A plain value that is saved when it changes.
void SaveFlag(const char* key, int value) {
    // The value is set before the disk write, so that the write can take it in.
    engine::PlayerPrefs::SetInt(key, value);
    SaveSystem::SaveToDisk();
}

void WriteAll(const std::vector<engine::Ref<engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        // List entries that are not set are skipped, so a label missing from the scene does not
        // stop the others.
        if (engine::Text* t = label.Get()) t->text = text;
    }
}

}  // namespace

// --- lifecycle --------------------------------------------------------------------------------------

void HomeController::Awake() {
    // Scaled time must run here: with a scale of zero left over from a pause, waits such as those
    // in MenuAnimationManager's start sequence would never end.
    engine::Time::timeScale = 1.0f;
    SaveSystem::LoadRideSelection();
    Levels::GetInstance()->RefreshUnlockedLevel();
    // Also while the upgrade tutorial is due: the home screen shows its banner.
    AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Adaptive_Default);
}

void HomeController::Start() {
    SaveSystem::SaveTimer();
    MenuUiState::isGarageOpen = false;
    SoundController* sound = SoundController::GetInstance();
    sound->StopAll(true, false);
    sound->FadeInAll();
    sound->PlayMenuMusic();
    RefreshCoinTexts();
    // The rating labels show the selected bike from the start (the career cards and the garage
    // refresh them as they change it).
    RefreshPowerRating();
    // A key that was never written reads as 0, so the button stays up until RateUs has stored 1.
    if (engine::PlayerPrefs::GetInt(RideTexts::kRatedKey, 0) == 1) {
        if (engine::Object* button = rateUsButton.Get()) button->SetActive(false);
    }
}

// The career request goes first when both are set: the first step handles the career and clears
// its flag, the next one finds only the garage's. Each flag is cleared after its work, so a
// request is served once. Only data changes here; no screen is opened.
void HomeController::FixedUpdate() {
    if (MenuUiState::openCareerOnMenu) {
        OpenCareerLevels();
        MenuUiState::openCareerOnMenu = false;
    } else if (MenuUiState::openGarageOnMenu) {
        OpenGarage();
        MenuUiState::openGarageOnMenu = false;
    }
}

// --- selection handlers -------------------------------------------------------------------------------

void HomeController::OnGameModeCareerClicked() {
    Click();
    RideSettings::mode = Mode::Career;
    SaveSystem::SaveRideSelection();
    RefreshPowerRating();
    // The levels are graded and one is selected before the list opens, so the screen never comes
    // up ahead of the data.
    OpenCareerLevels();
    if (MenuAnimationManager* navigator = Navigator()) navigator->OpenLevelSelection();
}

// The shared first step of the three modes outside the career. The mode is stored and saved before
// the time-of-day screen opens, and the key then records that this mode has been tried. For
// Endless that means mode Endless, the time-of-day screen, and 1 under the endless key.
void HomeController::ChooseMode(Mode mode, const char* triedKey) {
    Click();
    RideSettings::mode = mode;
    SaveSystem::SaveRideSelection();
    if (MenuAnimationManager* navigator = Navigator()) navigator->OpenDayNightSelection();
    SaveFlag(triedKey, 1);
}

void HomeController::OnGameModeEndlessClicked() { ChooseMode(Mode::Endless, MenuTexts::kEndlessTriedKey); }
void HomeController::OnGameModeTimeTrialClicked() { ChooseMode(Mode::TimeTrial, MenuTexts::kTimeTrialTriedKey); }
void HomeController::OnGameModeRelaxClicked() { ChooseMode(Mode::Relax, MenuTexts::kRelaxTriedKey); }

// The second step: it relies on ChooseMode having set the mode already and leads on to the
// direction screen.
void HomeController::ChooseTimeOfDay(TimeOfDay time) {
    Click();
    RideSettings::timeOfDay = time;
    SaveSystem::SaveRideSelection();
    if (MenuAnimationManager* navigator = Navigator()) navigator->OpenWaySelection();
}

void HomeController::OnTimeOfDayNoonClicked() { ChooseTimeOfDay(TimeOfDay::Noon); }
void HomeController::OnTimeOfDayEveningClicked() { ChooseTimeOfDay(TimeOfDay::Evening); }
void HomeController::OnTimeOfDayNightClicked() { ChooseTimeOfDay(TimeOfDay::Night); }

// The last step. A new location is drawn on each press, so closing the density panel and choosing
// a direction again can change the location. The selection is saved before the reload, because the
// ride scene replaces this menu.
void HomeController::ChooseDirection(TrafficDirection direction) {
    PickRandomLocation();
    Click();
    RideSettings::trafficDirection = direction;
    SaveSystem::SaveRideSelection();
    if (RideSettings::mode != Mode::Relax) {
        Utility::ReloadRideScene();
        return;
    }
    // Only Relax gets here. The ride waits for the panel's play button, and the label and slider
    // are first brought in line with the stored density.
    if (engine::Object* panel = trafficDensityPanel.Get()) panel->SetActive(true);
    ShowDensity();
    // Set without telling the handler: read back through it, 0.7 of the slider would be 69.
    if (engine::Slider* slider = trafficDensitySlider.Get()) {
        slider->SetValueWithoutNotify(static_cast<float>(RideSettings::trafficDensity) / 100.0f);
    }
}

void HomeController::OnDifficultyOneWayClicked() { ChooseDirection(TrafficDirection::OneWay); }
void HomeController::OnDifficultyTwoWayClicked() { ChooseDirection(TrafficDirection::TwoWay); }

void HomeController::ShowDensity() {
    if (engine::Text* label = trafficDensityText.Get()) {
        label->text = std::to_string(RideSettings::trafficDensity) + MenuTexts::kPercentSuffix;
    }
}

void HomeController::OnTrafficDensitySliderValueChanged(float value) {
    // The cast drops the fraction: a slider at 0.256 gives 25.6 and is stored as 25. Nothing is
    // saved here, so dragging the slider causes no disk writes; the play button saves the final
    // value.
    RideSettings::trafficDensity = static_cast<int>(value * 100.0f);
    ShowDensity();
}

// Starts the Relax ride that ChooseDirection held back. Both saves have to come before the reload,
// which ends this scene.
void HomeController::OnTrafficDensityPlayClicked() {
    Click();
    SaveSystem::SaveSettings();
    SaveSystem::SaveToDisk();
    Utility::ReloadRideScene();
}

// Hides the panel without starting a ride. The density stays in RideSettings, so the panel shows
// it again the next time it opens.
void HomeController::OnTrafficDensityCloseClicked() {
    Click();
    if (engine::Object* panel = trafficDensityPanel.Get()) panel->SetActive(false);
}

// --- transitions ---------------------------------------------------------------------------------

void HomeController::AD_Home2Settings() { Interstitial(AdTransition::Home2Settings); }
void HomeController::AD_Settings2Home() { Interstitial(AdTransition::Settings2Home); }
void HomeController::AD_Garage2Home() {
    Interstitial(AdTransition::Garage2Home);
    // The garage may have changed the selected bike or its upgrades, so the rating is worked out
    // again on the way home.
    RefreshPowerRating();
}
void HomeController::AD_Home2Garage() { Interstitial(AdTransition::Home2Garage); }
void HomeController::AD_Garage2Modes() { Interstitial(AdTransition::Garage2Modes); }
void HomeController::AD_Home2Modes() { Interstitial(AdTransition::Home2Modes); }
void HomeController::AD_Modes2Levels() { Interstitial(AdTransition::Modes2Levels); }
void HomeController::AD_Levels2Modes() { Interstitial(AdTransition::Levels2Modes); }
void HomeController::AD_Modes2Track() { Interstitial(AdTransition::Modes2Track); }
void HomeController::AD_Track2Modes() { Interstitial(AdTransition::Track2Modes); }

// --- the ride selection ------------------------------------------------------------------------------

Location HomeController::DrawLocation() {
    // The draw's numbers do not follow the enumeration's order.
    static constexpr Location kByDraw[] = {Location::City, Location::Desert, Location::Highway, Location::Snow};
    // Both ends of the range count, so 0 to 3 matches the four entries of the table; a draw of 1
    // gives Desert. A change to the table's length needs the upper bound changed with it.
    return kByDraw[engine::Random::Stream(RideRunTexts::kLocationDrawStream).RangeInclusive(0, 3)];
}

void HomeController::PickRandomLocation() {
    RideSettings::location = DrawLocation();
    SaveSystem::SaveRideSelection();
}

// Called by the career button and by the request read in FixedUpdate. The selected index must be
// set before the settings are applied, since ApplySelectedLevelSettings looks the level up through
// Levels.
void HomeController::OpenCareerLevels() {
    Levels* levels = Levels::GetInstance();
    levels->GradeAllLevels();
    levels->selectedMissionIndex = levels->unlockedMissionIndex;
    ApplySelectedLevelSettings();
}

// Writes to memory only and saves nothing. The mode and the selected bike are left as they were,
// so a caller that needs Career has to set it separately.
void HomeController::ApplySelectedLevelSettings() {
    const Level& level = Levels::GetInstance()->GetSelectedLevel();
    RideSettings::location = level.location;
    RideSettings::trafficDirection = level.difficultyMode;
    RideSettings::timeOfDay = level.timeOfDay;
    RideSettings::weatherWanted = level.needWeather;
    RideSettings::careerMinTraffic = level.minTraffic;
    RideSettings::careerMaxTraffic = level.maxTraffic;
}

// The index is stored first, because the settings are taken from whichever level is selected at
// that moment. The reload comes last, once the ride selection is complete.
void HomeController::PlayLevel(int index) {
    Levels::GetInstance()->selectedMissionIndex = index;
    ApplySelectedLevelSettings();
    Utility::ReloadRideScene();
}

// --- the garage's data side ----------------------------------------------------------------------------

void HomeController::OpenGarage() {
    // Both sub-panel flags are cleared, so the garage opens on its main view whatever was open on
    // the last visit.
    MenuUiState::isGarageOpen = true;
    MenuUiState::isPaintPanelOpen = false;
    MenuUiState::isDecalPanelOpen = false;
}

// The way in from MenuAnimationManager::OpenGarage. The request in FixedUpdate uses OpenGarage
// directly and so makes no click.
void HomeController::OpenGarageHideCharacters() {
    Click();
    OpenGarage();
}

// Undoes OpenGarage and then saves, since leaving the garage is the point at which purchases and
// changes to the bike are done. MenuAnimationManager calls it last, after the screens have
// changed.
void HomeController::CloseGarage() {
    MenuUiState::isGarageOpen = false;
    MenuUiState::isPaintPanelOpen = false;
    MenuUiState::isDecalPanelOpen = false;
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveSelectedBikeData();
}

// --- labels -------------------------------------------------------------------------------------------

void HomeController::RefreshPowerRating() {
    const BikeValues* bike = BikeManager::GetInstance()->GetBikeAt(RideSettings::selectedBikeIndex);
    // With no bike at the index, the labels and the stored rating keep their last values.
    if (bike == nullptr) return;
    // The number is kept as well as shown, because RefreshUpgradeHint compares it with the
    // recommended one.
    shownPowerRating = BikeValues::ShownStat(bike->powerBase, bike->powerUpgradeCur);
    WriteAll(prText, Utility::FormatFloat(shownPowerRating));
}

// The new value has to be stored before the hint is refreshed, as the comparison reads the field
// and not this argument.
void HomeController::SetRecommendedPower(float value) {
    recomendedPR = value;
    WriteAll(recomendedPRText, MenuTexts::kRecommendedPrefix + Utility::FormatFloat(value));
    RefreshUpgradeHint();
}

void HomeController::RefreshUpgradeHint() {
    // Renewed first, so that the comparison uses the bike selected now and not one shown earlier.
    RefreshPowerRating();
    // Strictly less: with 50 recommended, a rating of 45 shows the hint, while exactly 50 hides
    // it.
    const bool weaker = shownPowerRating < recomendedPR;
    for (const auto& label : upgradeText) {
        if (engine::Text* t = label.Get()) t->gameObject()->SetActive(weaker);
    }
}

// Changes the labels only, never the balance, so the count-up can show values in between.
void HomeController::SetCoinTexts(int value) { WriteAll(totalCoinText, Utility::FormatGroupedNumber(value)); }

void HomeController::RefreshCoinTexts() { SetCoinTexts(PlayerProgress::cash); }

// The count starts from the text on the first label, not from a stored number, so it continues
// from what the player sees. With 1200 on the label and a balance of 1700, it runs from 1200 to
// 1700. The balance must therefore be raised before the call, while the labels still show the old
// value.
void HomeController::AnimateCoinCounter(float duration, bool cashChanged) {
    if (!cashChanged) return;
    // Shared, because the three callbacks outlive this function and must all work on the same
    // value.
    auto state = std::make_shared<CoinTweenState>();
    state->owner = this;
    const engine::Text* first = totalCoinText.empty() ? nullptr : totalCoinText.front().Get();
    // Without a first label there is nothing to read, and the count starts from 0.
    state->shownValue = first != nullptr ? Utility::ParseGroupedNumber(first->text) : 0;
    // The tween owns its state until it completes.
    engine::Tweens::To([state] { return state->shownValue; },
                       [state](const int& value) {
                           state->shownValue = value;
                           // The owner is looked up again at each step, and the labels are left
                           // alone when it yields nothing.
                           if (HomeController* owner = state->owner.Get()) owner->SetCoinTexts(value);
                       },
                       PlayerProgress::cash, duration, this)
        ->OnComplete([state] {
            // The balance is read again at the end, so cash earned or spent during the count still
            // ends up on the labels.
            if (HomeController* owner = state->owner.Get()) owner->RefreshCoinTexts();
        });
}

// --- buttons --------------------------------------------------------------------------------------------

void HomeController::WatchRewardedAd(SetAdRewardType* rewardTypeHolder) {
    if (rewardTypeHolder == nullptr) return;
    AdAndAnalyticsManager::RequestRewardedAd(rewardTypeHolder->type);
}

void HomeController::RateUs() {
    // Stored before the store page opens, since that takes the player out of the game. The flag
    // records the press, not whether a rating was given.
    SaveFlag(RideTexts::kRatedKey, 1);
    if (engine::Object* button = rateUsButton.Get()) button->SetActive(false);
    engine::Application::OpenURL(RideTexts::kStoreLinkPrefix + engine::Application::identifier);
}

void HomeController::Play_CoinAddSFX() { SoundController::GetInstance()->PlayCoinAdd(); }
void HomeController::Play_CoinSpawnSFX() { SoundController::GetInstance()->PlayCoinSpawn(); }

// Does nothing when no camera parent is set; otherwise the turn runs on by itself after the call
// returns.
void HomeController::TurnCamera(const engine::Vector3& euler) {
    if (engine::Transform* parent = cameraParent.Get()) engine::Tweens::Rotate(parent, euler, kCameraTurnSeconds);
}

// Switching on turns the camera to the garage view and enables the orbit. Switching off only stops
// the orbit and leaves the camera at the angle it has reached.
void HomeController::SetCameraRotatorState(bool state) {
    if (state) TurnCamera(kGarageView);
    if (engine::Component* rotator = cameraRotator.Get()) rotator->SetEnabled(state);
}

// Unlike SetCameraRotatorState, the two view methods turn the camera without touching the orbit
// component.
void HomeController::GarageCamState() { TurnCamera(kGarageView); }
void HomeController::GlovesCamState() { TurnCamera(kGlovesView); }
// The rider characters' stand comes with the characters (nothing to move while they are absent).
void HomeController::CharacterState() {}
void HomeController::MenuState() {}

}  // namespace game
