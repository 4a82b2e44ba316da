/*
 * Holds the menu scene's object names as compile-time strings, together with small tables that tie
 * buttons and timed events to the handlers they call. Code that builds the scene and code that
 * looks parts up meet only through these texts, so a name spelled out by hand elsewhere stops
 * matching when its constant changes, and the compiler reports nothing. The camera table reuses
 * the button constants, so renaming a button here carries its bindings along. Some texts occur
 * under two constants, so a name identifies a part only within its own screen or card.
 */
#pragma once
// The menu scene's object names (the garage, cards, settings and daily bonus issues find their
// parts by them), and which buttons and scene events call the menu's camera handlers, the
// transition's opening and the reward sounds.
#include "game/resources/SceneNames.h"

namespace game::MenuSceneTexts {

// --- the scene's managers and canvases ---------------------------------------------------------------
inline constexpr const char* kNavigatorObject = "MenuAnimationManager";
// A constant's name and its text can differ: the navigator is "MenuAnimationManager", kEmptyPanel
// is "InputBlocker" and kLoadingPanel is "LoadingCover". Search for both forms when tracing an
// object.
inline constexpr const char* kHomeControllerObject = "HomeController";
inline constexpr const char* kScreensCanvas = "MenuCanvas";
inline constexpr const char* kOverlayCanvas = "MenuOverlayCanvas";
inline constexpr const char* kToastCanvas = "ToastCanvas";
inline constexpr const char* kTransitionCanvas = "TransitionCanvas";

// --- the showroom ----------------------------------------------------------------------------------------
inline constexpr const char* kCameraParentObject = "CameraParent";
inline constexpr const char* kCameraObject = "MenuCamera";
inline constexpr const char* kKeyLightObject = "KeyLight";
inline constexpr const char* kRimLightObject = "RimLight";
inline constexpr const char* kFloorObject = "Floor";
inline constexpr const char* kWallObject = "Wall";
inline constexpr const char* kStripObject = "LightStrip";
inline constexpr const char* kTurntableObject = "Turntable";
inline constexpr const char* kRingObject = "TurntableRing";
inline constexpr const char* kMotorStandsObject = "MotorStands";
inline constexpr const char* kStandObject = "Stand";
inline constexpr const char* kBikeObject = "SelectedBike";

// --- screens ---------------------------------------------------------------------------------------------
inline constexpr const char* kHomeScreen = "HomeMenu";
inline constexpr const char* kModeScreen = "ModeSelection";
inline constexpr const char* kTimeScreen = "DayNightSelection";
inline constexpr const char* kWayScreen = "WaySelection";
inline constexpr const char* kDensityPanel = "TrafficDensityPanel";
inline constexpr const char* kLevelScreen = "LevelSelection";
inline constexpr const char* kGarageScreen = "Garage";
inline constexpr const char* kUpgradeScreen = "Upgrade";
inline constexpr const char* kPaintScreen = "Paint";
inline constexpr const char* kDecalsScreen = "Decals";
inline constexpr const char* kGlovesScreen = "GlovesAndCharacters";
inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kDailyRewardsPanel = "DailyRewardsPanel";
inline constexpr const char* kLoadingPanel = "LoadingCover";
inline constexpr const char* kEmptyPanel = "InputBlocker";
inline constexpr const char* kBuyAnimation = "BuyAnimation";
inline constexpr const char* kToastManagerObject = "Toasts";
inline constexpr const char* kCashParticles = "CashParticles";
inline constexpr const char* kGoldParticles = "GoldParticles";
inline constexpr const char* kTransitionObject = "Transition";

// --- the parts of screens and cards --------------------------------------------------------------------------
inline constexpr const char* kShade = "Shade";
inline constexpr const char* kPanel = "Panel";
// The general back button, with no row in kCameraBindings. The two back buttons that move the
// camera have texts of their own, kGarageBackButton and kGlovesBackButton.
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kHeader = "Header";
inline constexpr const char* kHeaderLine = "HeaderLine";
inline constexpr const char* kTopBar = "TopBar";
inline constexpr const char* kCashPill = "Cash";
inline constexpr const char* kGoldPill = "Gold";
inline constexpr const char* kPillIcon = "Icon";
inline constexpr const char* kPillValue = "Value";
inline constexpr const char* kLabel = "Label";
// Same text as kPillIcon, so a search for "Icon" has to start from the pill or the card in
// question; a search over a whole screen could return the other one.
inline constexpr const char* kIcon = "Icon";
inline constexpr const char* kCardBand = "Band";
inline constexpr const char* kCardBandTop = "BandShine";
inline constexpr const char* kCardRing = "PictureRing";
inline constexpr const char* kCardPicture = "Picture";
inline constexpr const char* kCardTitle = "TitleText";
inline constexpr const char* kCardLine = "Line";
inline constexpr const char* kCardBorder = "Border";
inline constexpr const char* kNewImage = "New";
inline constexpr const char* kLockImage = "Lock";
inline constexpr const char* kUnlockImage = "Unlock";
inline constexpr const char* kUnlockText = "UnlockText";
inline constexpr const char* kGlare = "Glare";
inline constexpr const char* kCardParticles = "Particles";
// Same order as MenuTexts::kModeTitles and kModeLines: index 2 is "TimeTrialCard" here and "TIME
// TRIAL" there. Reorder the arrays together, or a card gets another mode's text. The fixed size
// makes a fifth name a compile error, but with a name removed the last entry silently becomes a
// null pointer.
inline constexpr const char* kModeCards[4] = {"CareerCard", "EndlessCard", "TimeTrialCard", "RelaxCard"};
// In step with MenuTexts::kTimeTitles and kTimeLines: noon 0, evening 1, night 2.
inline constexpr const char* kTimeCards[3] = {"NoonCard", "EveningCard", "NightCard"};
// In step with MenuTexts::kWayTitles and kWayLines: one way 0, two way 1.
inline constexpr const char* kWayCards[2] = {"OneWayCard", "TwoWayCard"};
inline constexpr const char* kDensityValue = "DensityValue";
// The track's object is called a slider in the scene; the fill and handle names below are generic
// words, best looked up beneath it.
inline constexpr const char* kDensityTrack = "TrafficDensitySlider";
inline constexpr const char* kDensityFillArea = "FillArea";
inline constexpr const char* kDensityFill = "Fill";
inline constexpr const char* kDensityHandleArea = "HandleArea";
inline constexpr const char* kDensityHandle = "Handle";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kCloseButton = "CloseButton";

// Home.
inline constexpr const char* kLogo = "Logo";
inline constexpr const char* kStartButton = "StartButton";
inline constexpr const char* kStartGlow = "StartGlow";
inline constexpr const char* kCrossPromoButton = "CrossPromoButton";
inline constexpr const char* kRateUsButton = "RateUsButton";
inline constexpr const char* kSettingButton = "SettingButton";
inline constexpr const char* kDailyRewardsButton = "DailyRewardsButton";
inline constexpr const char* kNotificationDot = "NotificationDot";
inline constexpr const char* kGarageButton = "GarageButton";
inline constexpr const char* kRewardedAdButton = "RewardedAdButton";
inline constexpr const char* kRewardAmount = "RewardAmount";
inline constexpr const char* kBikeInfo = "BikeInfo";
inline constexpr const char* kBikeName = "BikeName";
inline constexpr const char* kPowerBadge = "PowerRating";
// The object's name, not its wording: MenuTexts has a constant of the same name holding the
// sentence shown to the player. Keep the namespace in front of it, since mixing them up still
// compiles.
inline constexpr const char* kUpgradeHint = "UpgradeHint";

// The level list and a level card.
inline constexpr const char* kScrollView = "ScrollView";
inline constexpr const char* kContent = "Content";
inline constexpr const char* kLevelCard = "LevelCard";
// Same text as kPowerBadge on the home screen. Look it up from the level card, or the home badge
// may be found instead.
inline constexpr const char* kRating = "PowerRating";
inline constexpr const char* kRecommended = "Recommended";
inline constexpr const char* kTopColor = "TopColor";
inline constexpr const char* kLevelImage = "LevelImage";
// Same text as kTransitionTitle in the transition overlay; the two are told apart only by the
// object the search starts from.
inline constexpr const char* kTitleImage = "TitleImage";
inline constexpr const char* kTitleName = "TitleName";
inline constexpr const char* kLevelNumber = "LevelNumber";
inline constexpr const char* kLevelInfo = "LevelInfo";
inline constexpr const char* kLocation = "Location";
inline constexpr const char* kTimeOfDay = "TimeOfTheDay";
inline constexpr const char* kReward = "Reward";
inline constexpr const char* kCashPrice = "CashPrice";
inline constexpr const char* kHighScore = "HighScore";
inline constexpr const char* kRatingImage = "PrImage";
inline constexpr const char* kTick = "Tick";
inline constexpr const char* kTopArrow = "TopArrow";
inline constexpr const char* kBottomArrow = "BottomArrow";
inline constexpr const char* kCardGlow = "CardGlow";
inline constexpr const char* kShadowCover = "ShadowCover";

// The garage's screens.
inline constexpr const char* kTabButtons[5] = {"UpgradeTab", "PaintTab", "DecalsTab", "GlovesTab", "CharactersTab"};
inline constexpr const char* kInfoImage = "InfoImage";
inline constexpr const char* kSlotHolder = "SlotHolder";
inline constexpr const char* kSlot = "Slot";
inline constexpr const char* kBuyButton = "BuyButton";
// Kept distinct from kBackButton because camera bindings are keyed by button name: under a shared
// text, the RotatorOff row would also match the other back buttons.
inline constexpr const char* kGarageBackButton = "GarageBackButton";
inline constexpr const char* kGarageModesButton = "GarageModesButton";
inline constexpr const char* kGlovesBackButton = "GlovesBackButton";
// Same order as MenuTexts::kStatNames: power 0, handling 1, braking 2.
inline constexpr const char* kUpgradeButtons[3] = {"PowerUpgrade", "HandlingUpgrade", "BrakingUpgrade"};
inline constexpr const char* kBuySelectButton = "BuySelectButton";
inline constexpr const char* kStat = "Stat";

// Overlays.
inline constexpr const char* kSettingsRows = "Rows";
inline constexpr const char* kDailySlot = "Day";
// Left half first, then right; the bands below run top, then bottom. Code that moves the pieces by
// index depends on this order.
inline constexpr const char* kTransitionHalves[2] = {"Black_Left", "Black_Right"};
inline constexpr const char* kTransitionBands[2] = {"ColorPanel_Top", "ColorPanel_Bottom"};
inline constexpr const char* kTransitionTitle = "TitleImage";
inline constexpr const char* kFlare = "Flare";

// --- what the scene binds ---------------------------------------------------------------------------------------
// The menu camera's handlers and the buttons that call them (after their own click).
enum class CameraHandler { RotatorOn, RotatorOff, GarageView, GlovesView, CharacterStand, MenuStand };
// One button-to-handler pair. The button is a pointer to a string literal, so it needs no freeing,
// but it has to be compared by its characters: equal texts need not share an address.
struct CameraBinding {
    const char* button;
    CameraHandler handler;
};
// A button may have several rows, so a reader has to go through the whole table and not stop at
// the first match: "GarageButton" gives RotatorOn and then MenuStand, and stopping early would
// lose the second. The tab rows use positions in kTabButtons, where 3 is gloves and 4 is
// characters, so reordering that array silently moves the views to other tabs. For example,
// "GlovesTab" gives GlovesView, and "GlovesBackButton" then returns to GarageView.
inline constexpr CameraBinding kCameraBindings[] = {
    {kGarageButton, CameraHandler::RotatorOn},          // home to the garage: the orbit view
    {kGarageButton, CameraHandler::MenuStand},          // the characters off the showroom floor
    {kGarageBackButton, CameraHandler::RotatorOff},     // garage back home: the camera stays put
    {kGarageModesButton, CameraHandler::RotatorOff},
    {kTabButtons[0], CameraHandler::GarageView},
    {kTabButtons[1], CameraHandler::GarageView},
    {kTabButtons[2], CameraHandler::GarageView},
    {kTabButtons[3], CameraHandler::GlovesView},
    {kTabButtons[4], CameraHandler::CharacterStand},
    {kGlovesBackButton, CameraHandler::GarageView},
};
// The scene event that opens the transition overlay (Tween_Transition::Tweening): a timed call
// set up with the overlay in the menu scene, MenuOverlayLayout::kTransitionOpensAfter after the
// menu comes up.
inline constexpr const char* kTransitionOpeningScene = SceneNames::kMenuScene;
// A label matched as text, so whatever raises the event and whatever waits for it both need this
// constant. The delay is not stored here.
inline constexpr const char* kTransitionOpeningEvent = "menu shown";
// The reward fly-ins' clip (on both particles' objects) and its events, named after the home
// controller's handlers they call: when the coins leave the button and when they land on the
// cash counter (seconds into the fly-in).
inline constexpr const char* kFlyInState = "RewardFlyIn";
// Has to equal the controller's handler name exactly, underscore and capitals included; the
// compiler cannot check a call made by name.
inline constexpr const char* kCoinSpawnEvent = "Play_CoinSpawnSFX";
inline constexpr float kCoinSpawnAt = 0.1f;
inline constexpr const char* kCoinAddEvent = "Play_CoinAddSFX";
// 1.45 s after the spawn event (1.55 - 0.1). Both times count from the start of the clip, so
// retiming the flight means moving this value too, and the clip has to last at least this long to
// reach it.
inline constexpr float kCoinAddAt = 1.55f;

}  // namespace game::MenuSceneTexts
