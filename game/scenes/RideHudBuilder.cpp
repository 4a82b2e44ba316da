/*
 * Builds the ride display on one inactive canvas and connects its widgets to the components that
 * drive them. Build creates the manager and the intro animation first, because the section methods
 * write into both, then runs the sections, and activates the canvas last. In the sections a widget
 * is typically placed, filled, stored in a manager field and switched off until the ride needs it.
 * What the caller needs afterwards, such as the control area, the speedometer and the countdown,
 * is returned in RideHud.
 */
#include "game/scenes/RideHudBuilder.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/HudLayout.h"
#include "game/resources/HudTexts.h"
#include "game/ride/hud/CountDownAnimation.h"
#include "game/ride/hud/InGameUIAnimation.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/hud/MainObjectiveAnimation.h"
#include "game/ride/hud/PopUpAnimation.h"
#include "game/ride/hud/SpeedoMeter.h"
#include "game/scenes/UiParts.h"
#include "game/state/GameSettings.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

using engine::Image;
using engine::SpriteId;
using engine::TextAnchor;
using engine::Vector2;
namespace L = HudLayout;
using namespace UiParts;

namespace {

// Fades the widget out a while after each time it is shown (a banner that comes and goes).
void FadeAfterShown(engine::RectTransform* rect) {
    auto* fade = rect->gameObject()->AddComponent<engine::TweenAnimation>();
    fade->kind = engine::TweenAnimation::Kind::Fade;
    fade->endAlpha = 0.0f;
    fade->delay = L::kBannerHoldSeconds;
    fade->duration = L::kBannerFadeSeconds;
    // The tween has to survive its first run, since each later showing restarts it. After the hold
    // time it fades to alpha 0, but the object itself stays active.
    fade->autoKill = false;
    fade->onEnable = engine::TweenAnimation::EnableAction::Restart;
}

// Returns the object so that a widget can be switched off and stored in its manager field in one
// statement.
engine::Object* Hidden(engine::RectTransform* rect) {
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// Reads the setting at the moment of the call, so a later change of unit needs the labels to be
// set again.
const char* UnitLabel() { return GameSettings::speedUnit == SpeedUnit::Mph ? HudTexts::kUnitMph : HudTexts::kUnitKmh; }

// A dark card with a muted caption and a large value; returns the value.
engine::Text* Card(engine::RectTransform* rect, const char* caption, int valueSize) {
    AddPanel(rect, L::kPanelDark);
    Label(*rect, "Caption", L::kTargetLabel, caption, L::kSmallFontSize, TextAnchor::MiddleLeft, L::kTextMuted, true);
    return Label(*rect, "Value", L::kTargetValue, "", valueSize, TextAnchor::MiddleLeft, L::kTextLight, true);
}

// A coloured badge: label on the left, seconds on the right; returns the seconds.
engine::Text* Badge(engine::RectTransform* rect, engine::Color colour, const char* label) {
    // The pill sprite is given the badge's own colour; the caller keeps the returned text and so
    // need not search for it by name.
    AddPanel(rect, colour, SpriteId::Pill);
    Label(*rect, "Label", L::kBadgeLabel, label, L::kLabelFontSize, TextAnchor::MiddleLeft, L::kTextLight, true);
    return Label(*rect, "Value", L::kBadgeValue, "", L::kValueFontSize - 4, TextAnchor::MiddleRight, L::kTextLight, true);
}

}  // namespace

RideHud RideHudBuilder::Build() {
    RideHud out;
    engine::Canvas* canvas = MakeCanvas("RideHud", L::kHudSortingOrder);
    engine::Object* root = canvas->gameObject();
    // Wired while inactive: the manager and the animations wake with every widget in place.
    root->SetActive(false);
    // Added before the widgets, because the section methods store their references in it and the
    // button callbacks refer to it.
    auto* hud = root->AddComponent<InGameUIManager>();
    out.manager = hud;
    // The canvas hands out its transform as the base type; the sections need the rectangle to
    // place children in.
    auto& rootRect = static_cast<engine::RectTransform&>(canvas->transform());

    engine::RectTransform* panel = Fill(rootRect, "InGamePanel");
    hud->inGamePanel = panel->gameObject();
    // A sibling of the in-game panel and not its child, so the controls and the read-outs can be
    // shown or hidden separately.
    engine::RectTransform* controls = Fill(rootRect, "ControlPanel");
    hud->controlPanel = controls->gameObject();
    out.controlArea = controls;

    // Has to exist before the section methods run, as they dereference out.intro on their first
    // line.
    out.intro = root->AddComponent<InGameUIAnimation>();
    hud->inGameUIAnimation = out.intro;
    BuildWidgets(*hud, *panel, out);
    BuildGauges(*hud, *panel, out);
    BuildObjectives(*hud, *panel, out);
    BuildMessages(*hud, *panel, rootRect);
    BuildPanels(*hud, rootRect);
    BuildOverlays(*hud);
    out.countdown = BuildCountdown();
    // The manager and the returned structure refer to the same countdown, so either side can start
    // it.
    hud->countDownAnimation = out.countdown;

    // Copies the whole table, so a colour added in HudLayout reaches the manager without a change
    // here.
    hud->scoreValueColor.assign(std::begin(L::kScoreColours), std::end(L::kScoreColours));
    hud->checkPointsColor.assign(std::begin(L::kCheckpointColours), std::end(L::kCheckpointColours));
    // Has to follow BuildGauges, which creates both unit labels with empty text.
    hud->SetSpeedUnitLabels(UnitLabel());
    // Comes last: activating the root wakes the manager and the animations, which by then have
    // their references.
    root->SetActive(true);
    return out;
}

void RideHudBuilder::BuildWidgets(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out) {
    InGameUIAnimation& intro = *out.intro;

    engine::RectTransform* pause = Place(panel, "PauseButton", L::kPauseButton);
    // The reference is to the manager component and not to a local of this method, so the callback
    // stays valid after the method returns, as long as the manager lives.
    AddIconButton(pause, SpriteId::IconPause, [&hud] { hud.OnPauseButtonClick(); });
    // The intro gets a group and a rectangle for a widget it brings in: the group carries one
    // alpha for everything inside, the rectangle its position.
    intro.pauseButtonCG = AddGroup(pause);
    intro.pauseButtonRect = pause;

    engine::RectTransform* score = Place(panel, "Score", L::kScore);
    AddPanel(score, L::kPanelDark);
    hud.scoreValueText =
        Label(*score, "Value", L::kScoreValue, "0", L::kScoreFontSize, TextAnchor::MiddleCenter, L::kScoreColours[0], true);
    // The layout and text tables must both have at least three entries. The pills share one name,
    // so they are told apart by their index in scoreBoosts, which is the index of their label.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::RectTransform* pill = Place(*score, "Boost", L::kBoostIcons[i]);
        AddPanel(pill, L::kBoostPill, SpriteId::Pill);
        AddText(Fill(*pill, "Label"), HudTexts::kBoostLabels[i], L::kSmallFontSize, TextAnchor::MiddleCenter,
                L::kTextLight, true);
        hud.scoreBoosts.emplace_back(Hidden(pill));
    }
    intro.scoreImageCG = AddGroup(score);
    intro.scoreImageRect = score;
    // The group and rectangle were handed to the intro before this, and they stay valid while the
    // widget is off.
    hud.ScoreImage = Hidden(score);

    engine::RectTransform* combo = Place(panel, "Combo", L::kCombo);
    AddPanel(combo, L::kPanelDark, SpriteId::Pill);
    hud.comboText = Label(*combo, "Text", L::kComboText, "", L::kValueFontSize, TextAnchor::MiddleLeft, L::kAccent, true);
    AddImage(Place(*combo, "Track", L::kComboBar), L::kTrackDim);
    // Track and fill use the same rectangle, so the dim track shows exactly the part of the bar
    // that is not filled.
    hud.comboFillImage = AddFill(Place(*combo, "Fill", L::kComboBar), L::kAccent, Image::FillMethod::Horizontal,
                                 Image::FillOrigin::Left);
    hud.combo = Hidden(combo);

    engine::RectTransform* timer = Place(panel, "Timer", L::kTimer);
    AddPanel(timer, L::kPanelDark);
    // The braces give anchor, pivot, position and size. Here the clock is centred 34 units from
    // the card's left edge and is 34 wide, so it covers 17 to 51.
    AddImage(Place(*timer, "Clock", {{0, 0.5f}, {0.5f, 0.5f}, {34, 0}, {34, 34}}), L::kTextMuted, SpriteId::Ring);
    // Anchor and pivot are both at the right edge, so the text ends 18 units inside the card and
    // its 160 units extend to the left. Being aligned right, the digits keep their right end in
    // place as the number changes length.
    hud.timerValueText = Label(*timer, "Value", {{1, 0.5f}, {1, 0.5f}, {-18, 0}, {160, 60}}, "", L::kTimerFontSize,
                               TextAnchor::MiddleRight, L::kTextLight, true);
    hud.timer = Hidden(timer);

    engine::RectTransform* distance = Place(panel, "Distance", L::kDistance);
    AddPanel(distance, L::kPanelDark);
    hud.distanceValueText = Label(*distance, "Value", {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {180, 44}}, "",
                                  L::kValueFontSize, TextAnchor::MiddleRight, L::kTextLight, true);
    hud.distance = Hidden(distance);

    engine::RectTransform* added = Place(panel, "TimeAdded", L::kTimeAdded);
    hud.timeAddedText = AddText(added, "", L::kValueFontSize, TextAnchor::MiddleRight, L::kGood, true);
    hud.timeAdded = Hidden(added);
    // The fade is set to restart on enabling, so showing the widget is all the manager has to do;
    // it need not start or time the fade.
    FadeAfterShown(added);

    engine::RectTransform* fast = Place(panel, "HighSpeed", L::kHighSpeedBadge);
    // The manager keeps the seconds text and the badge separately: the text to write to, the
    // object to show and hide.
    hud.highSpeedText = Badge(fast, L::kHighSpeed, HudTexts::kHighSpeedLabel);
    hud.highSpeed = Hidden(fast);
    engine::RectTransform* opposite = Place(panel, "OppositeLane", L::kOppositeLaneBadge);
    hud.oppositeLineText = Badge(opposite, L::kOppositeLane, HudTexts::kOppositeLaneLabel);
    hud.oppositeLine = Hidden(opposite);

    engine::RectTransform* camera = Place(panel, "CameraButton", L::kCameraButton);
    // The saved view mode is read at each click and not remembered here, so a change made
    // elsewhere is respected. First person asks for third person; any other value asks for first
    // person.
    hud.cameraButton = AddIconButton(camera, SpriteId::IconCamera, [&hud] {
        const bool firstPerson = StaticsAndConstants::LoadViewMode() == StaticsAndConstants::kViewFirstPerson;
        hud.OnCameraButtonClicked(firstPerson ? StaticsAndConstants::kViewThirdPerson
                                              : StaticsAndConstants::kViewFirstPerson);
    });
    intro.cameraButtonCG = AddGroup(camera);
    intro.cameraButtonRect = camera;
}

void RideHudBuilder::BuildGauges(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out) {
    InGameUIAnimation& intro = *out.intro;

    engine::RectTransform* dial = Place(panel, "Speedometer", L::kSpeedometer);
    AddImage(dial, L::kPanelDark, SpriteId::Circle);
    AddImage(Fill(*dial, "Track"), L::kTrackDim, SpriteId::RingThick);
    // Sits on the dial itself and gets its fill, needle and texts below, while the canvas is still
    // inactive.
    auto* meter = dial->gameObject()->AddComponent<SpeedoMeter>();
    Image* fill = AddFill(Fill(*dial, "Fill"), L::kAccent, Image::FillMethod::Radial360, Image::FillOrigin::Bottom,
                          SpriteId::RingThick);
    fill->fillClockwise = true;
    // The fill starts at the bottom, half a turn from the top, while the needle's angle counts
    // from the top. Taking 180 off lines the two up: for a start angle of 120 the image turns by
    // -60, and its origin moves from 180 to 120.
    fill->rectTransform()->SetLocalEulerAngles({0, 0, L::kNeedleStartDegrees - 180.0f});
    meter->fillImage = fill;
    // The scale covers part of the circle, so top speed must stop the fill short of a full ring.
    // This share has to match the needle's sweep set below, or the fill would run ahead of the
    // needle or behind it.
    meter->maxFill = L::kDialFillAtTopSpeed;
    // A second, fainter ring inside the first, at 74 percent of the dial's size. It belongs to the
    // manager, whereas the outer fill belongs to the SpeedoMeter.
    Image* glow = AddFill(Centre(*dial, "Glow", L::kSpeedometer.size * 0.74f), engine::Color::Hex(0xffffff, 0.25f),
                          Image::FillMethod::Radial360, Image::FillOrigin::Bottom, SpriteId::Ring);
    glow->rectTransform()->SetLocalEulerAngles({0, 0, L::kNeedleStartDegrees - 180.0f});
    hud.speedFillImage = glow;
    // The needle turns about the dial's centre from where the scale starts.
    engine::RectTransform* base = Centre(*dial, "NeedleBase", {0, 0});
    // The base carries the fixed start angle and the hub inside it does the turning, so the meter
    // can count its angles from zero at the start of the scale.
    base->SetLocalEulerAngles({0, 0, L::kNeedleStartDegrees});
    // The hub has no size and lies at the dial's centre, so turning it swings the tip around that
    // point.
    engine::RectTransform* hub = Centre(*base, "Needle", {0, 0});
    AddImage(Place(*hub, "Tip", L::kNeedle), L::kScoreColours[3]);
    meter->needle = hub;
    meter->maxAngle = L::kNeedleSweepDegrees;
    meter->speedText = Label(*dial, "Speed", L::kDialSpeed, "0", L::kDialSpeedFontSize, TextAnchor::MiddleCenter,
                             L::kTextLight, true);
    // Both gauges add their unit label to this list, so that one call can relabel the two
    // together.
    hud.unitTextList.emplace_back(
        Label(*dial, "Unit", L::kDialUnit, "", L::kSmallFontSize, TextAnchor::MiddleCenter, L::kTextMuted, true));
    meter->gearText =
        Label(*dial, "Gear", L::kDialGear, "", L::kValueFontSize, TextAnchor::MiddleCenter, L::kAccent, true);
    out.speedometer = meter;
    intro.speedoMeterCG = AddGroup(dial);
    intro.speedoMeterRect = dial;

    // A second speed read-out beside the dial, with its own set of intro fields. Neither is
    // switched off here, so choosing between them is left to the code that runs the display.
    engine::RectTransform* gauge = Place(panel, "SpeedGauge", L::kSecondGauge);
    AddPanel(gauge, L::kPanelDark);
    hud.speedValueText =
        Label(*gauge, "Speed", L::kGaugeSpeed, "0", L::kScoreFontSize, TextAnchor::MiddleCenter, L::kTextLight, true);
    hud.unitTextList.emplace_back(
        Label(*gauge, "Unit", L::kGaugeUnit, "", L::kSmallFontSize, TextAnchor::MiddleCenter, L::kTextMuted, true));
    AddImage(Place(*gauge, "SpeedTrack", L::kGaugeSpeedBar), L::kTrackDim);
    hud.speedFillImage2 = AddFill(Place(*gauge, "SpeedBar", L::kGaugeSpeedBar), L::kAccent,
                                  Image::FillMethod::Horizontal, Image::FillOrigin::Left);
    Label(*gauge, "WheelieLabel", L::kGaugeWheelieLabel, HudTexts::kWheelieLabel, L::kSmallFontSize - 3,
          TextAnchor::MiddleCenter, L::kTextMuted, true);
    AddImage(Place(*gauge, "WheelieTrack", L::kGaugeWheelieBar), L::kTrackDim);
    // Filled separately from the speed bar above it, though both are horizontal bars that grow
    // from the left over a dim track.
    hud.wheelsUpFillImage = AddFill(Place(*gauge, "WheelieBar", L::kGaugeWheelieBar), L::kGood,
                                    Image::FillMethod::Horizontal, Image::FillOrigin::Left);
    intro.speedoMeterCG2 = AddGroup(gauge);
    intro.speedoMeterRect2 = gauge;
}

void RideHudBuilder::BuildObjectives(InGameUIManager& hud, engine::RectTransform& panel, RideHud& out) {
    InGameUIAnimation& intro = *out.intro;

    // Each row names the manager fields its card fills, through pointers to members. A further
    // target with the same look needs one more row and its two fields.
    const struct {
        const char* name;
        const char* caption;
        engine::Ref<engine::Object> InGameUIManager::*widget;
        engine::Ref<engine::Text> InGameUIManager::*text;
    } targets[] = {
        {"Overtakes", HudTexts::kOvertakesLeftLabel, &InGameUIManager::overtake, &InGameUIManager::overtakeText},
        {"TargetDistance", HudTexts::kDistanceLeftLabel, &InGameUIManager::targetDistance,
         &InGameUIManager::targetDistanceText},
        {"TargetCombo", HudTexts::kComboTargetLabel, &InGameUIManager::targetCombo, &InGameUIManager::targetComboText},
    };
    for (const auto& target : targets) {
        // The three cards share one place, so they would cover one another if shown at the same
        // time.
        engine::RectTransform* rect = Place(panel, target.name, L::kTarget);
        hud.*target.text = Card(rect, target.caption, L::kValueFontSize);
        // The groups and rectangles are added in pairs, so that one index means the same card in
        // both lists; the objective card below becomes index 3.
        intro.targetsCG.emplace_back(AddGroup(rect));
        intro.targetsRect.emplace_back(rect);
        hud.*target.widget = Hidden(rect);
    }

    engine::RectTransform* objective = Place(panel, "TargetObjective", L::kTargetObjective);
    AddPanel(objective, L::kPanelDark);
    // The title starts with the general header, while the objective's own text starts empty.
    hud.missionTitleText = Label(*objective, "Title", L::kMissionTitle, HudTexts::kObjectiveHeader, L::kSmallFontSize,
                                 TextAnchor::MiddleLeft, L::kAccent, true);
    hud.targetObjectiveValueText = Label(*objective, "Text", L::kTargetObjectiveText, "", L::kSmallFontSize,
                                         TextAnchor::MiddleLeft, L::kTextLight);
    intro.targetsCG.emplace_back(AddGroup(objective));
    intro.targetsRect.emplace_back(objective);
    hud.targetObjective = Hidden(objective);

    engine::RectTransform* banner = Place(panel, "MainObjective", L::kMainObjective);
    AddPanel(banner, L::kPanelSolid);
    Label(*banner, "Header", L::kMainObjectiveHeader, HudTexts::kObjectiveHeader, L::kLabelFontSize,
          TextAnchor::MiddleCenter, L::kAccent, true);
    hud.mainObjectiveValueText = Label(*banner, "Text", L::kMainObjectiveText, "", L::kValueFontSize,
                                       TextAnchor::MiddleCenter, L::kTextLight, true);
    // Switched off before the animation is added, so that the animation does not wake until its
    // group and rectangle have been set.
    Hidden(banner);
    out.banner = banner->gameObject()->AddComponent<MainObjectiveAnimation>();
    out.banner->cg = AddGroup(banner);
    out.banner->rect = banner;
    hud.mainObjective = banner->gameObject();

    engine::RectTransform* track = Place(panel, "CheckpointTrack", L::kCheckpointTrack);
    AddPanel(track, L::kTrackDim, SpriteId::Pill);
    // Added before the progress fill and therefore drawn beneath it. It is the same kind of bar at
    // 45 percent opacity, so it stays visible where it reaches past the player's progress.
    hud.checkPointProgressImage = AddFill(Fill(*track, "Reached"), engine::Color::Hex(0x37c46b, 0.45f),
                                          Image::FillMethod::Horizontal, Image::FillOrigin::Left);
    hud.playerProgressImage =
        AddFill(Fill(*track, "Progress"), L::kGood, Image::FillMethod::Horizontal, Image::FillOrigin::Left);
    // The markers are all created at the track's left end in the first checkpoint colour, so they
    // have to be spread out before the track is shown. The image and the rectangle of a marker
    // have the same index in their two lists.
    for (int i = 0; i < L::kCheckpointMarkers; ++i) {
        engine::RectTransform* marker =
            Place(*track, "Checkpoint", {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, L::kCheckpointMarkerSize});
        hud.checkPointsImage.emplace_back(AddImage(marker, L::kCheckpointColours[0], SpriteId::Circle));
        hud.checkPoints.emplace_back(marker);
    }
    // The pivot is at the bottom centre, so the arrow's lower edge stays 15 units above the middle
    // of the track and it points down at the bike's place. Its x position is measured from the
    // track's left end.
    engine::RectTransform* bike = Place(*track, "Bike", {{0, 0.5f}, {0.5f, 0}, {0, 15}, L::kPlayerMarkerSize});
    AddImage(bike, L::kAccent, SpriteId::ArrowDown);
    hud.player = bike;
    intro.checkPointCG = AddGroup(track);
    intro.checkPointRect = track;
    // Stored as a rectangle and not as an object, unlike the other widgets, so the result of
    // Hidden is not used here.
    hud.checkPointTrack = track;
    Hidden(track);

    engine::RectTransform* reached = Place(panel, "CheckpointReached", L::kCheckpointBanner);
    AddPanel(reached, L::kGood, SpriteId::Pill);
    AddText(Fill(*reached, "Label"), HudTexts::kCheckpointBanner, L::kValueFontSize, TextAnchor::MiddleCenter,
            L::kPanelSolid, true);
    // The group gives the pill and its label a common alpha, so the banner can fade as one piece.
    AddGroup(reached);
    hud.checkPointReached = Hidden(reached);
    FadeAfterShown(reached);
}

void RideHudBuilder::BuildMessages(InGameUIManager& hud, engine::RectTransform& panel, engine::RectTransform& root) {
    for (int i = 0; i < L::kPopUpCount; ++i) {
        // The slot carries the offset and the pop-up lies at its centre, so a pop-up's own
        // position starts at zero whichever slot it is in.
        engine::RectTransform* slot = Centre(panel, "PopUpSlot", {0, 0}, L::kPopUpSlots[i]);
        engine::RectTransform* rect = Centre(*slot, "PopUp", L::kPopUpSize);
        // Off before the component is added, so that it does not wake without its group,
        // rectangle, text and arrows.
        Hidden(rect);
        auto* popUp = rect->gameObject()->AddComponent<PopUpAnimation>();
        AddPanel(rect, L::kPanelDark, SpriteId::Pill);
        popUp->popUpsCG = AddGroup(rect);
        popUp->popUpsRect = rect;
        popUp->popUpText = AddText(Fill(*rect, "Text"), "", L::kPopUpFontSize, TextAnchor::MiddleCenter, L::kAccent, true);
        // Centred 26 units from the left edge and 26 wide, so the arrow covers 13 to 39.
        engine::RectTransform* arrows = Place(*rect, "Arrows", {{0, 0.5f}, {0.5f, 0.5f}, {26, 0}, {26, 26}});
        AddImage(arrows, L::kAccent, SpriteId::ArrowUp);
        popUp->arrows = arrows;
        // The list follows the order of the slots, so entry i is the pop-up at kPopUpSlots[i].
        hud.popUpAnimation.emplace_back(popUp);
    }

    const struct {
        const char* name;
        const char* text;
        engine::Color colour;
        engine::Ref<engine::Object> InGameUIManager::*widget;
    } messages[] = {
        {"CrashedPopUp", HudTexts::kCrashedMessage, L::kOppositeLane, &InGameUIManager::crashedPopUp},
        {"TimeUpPopUp", HudTexts::kTimeUpMessage, L::kAccent, &InGameUIManager::timeUpPopUp},
        {"CompletedPopUp", HudTexts::kCompletedMessage, L::kGood, &InGameUIManager::completedPopUp},
    };
    // The end messages hang from the canvas root and not from the in-game panel, so they can still
    // be shown once that panel is hidden. This holder stays active; the messages inside are
    // switched one by one.
    engine::RectTransform* endMessages = Fill(root, "EndMessages");
    for (const auto& message : messages) {
        // The messages share one place in the layout, so they are meant to be shown one at a time.
        engine::RectTransform* rect = Place(*endMessages, message.name, L::kBigMessage);
        AddText(rect, message.text, L::kBigMessageFontSize, TextAnchor::MiddleCenter, message.colour, true);
        hud.*message.widget = Hidden(rect);
    }
}

}  // namespace game
