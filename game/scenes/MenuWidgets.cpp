/*
 * Assembles the menu's reusable pieces from the basic rectangles, images, panels and texts of
 * UiParts, taking looks from the layout tables. Larger pieces stand on smaller ones: the back
 * button is an element with a pill on it, the top bar an element with two currency pills, and a
 * selection card an element with its own button and rows. Elements carry a canvas group beside
 * their rectangle, so that an animation can fade and move the whole piece with its children.
 * Children are created from back to front, so the order of the calls is also the order of drawing.
 */
#include "game/scenes/MenuWidgets.h"

#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/animation/ButtonAnimation.h"
#include "game/menus/home/HomeController.h"
#include "game/resources/MenuSceneTexts.h"
#include "game/resources/MenuTexts.h"
#include "game/scenes/UiParts.h"
#include "game/state/PlayerProgress.h"
#include "game/state/Utility.h"

namespace game::MenuWidgets {

namespace {

namespace L = MenuLayout;
namespace N = MenuSceneTexts;
using engine::TextAnchor;
using engine::Vector2;

// A rectangle along the top of its parent, `top` below the parent's top edge, `height` high,
// `margin` in from both sides.
engine::RectTransform* Row(engine::Transform& parent, const char* name, float top, float height, float margin) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // Offsets are measured from the anchored top edge with y pointing up, so distances downwards
    // are negative. With top 20, height 100 and margin 10 the lower left corner lies at (10, -120)
    // and the upper right one at (-10, -20), which leaves a strip 100 high.
    rect->SetOffsetMin({margin, -top - height});
    rect->SetOffsetMax({-margin, -top});
    return rect;
}

}  // namespace

// The group sits on the same object as the rectangle, so whatever is later added under the
// rectangle fades and moves with it.
Element AddElement(engine::Transform& parent, const char* name, const Placement& at) {
    engine::RectTransform* rect = UiParts::Place(parent, name, at);
    return {UiParts::AddGroup(rect), rect};
}

// Both fields are set from one element, so an animation cannot end up fading one object while it
// moves another.
void Into(const Element& element, engine::Ref<engine::CanvasGroup>& group, engine::Ref<engine::RectTransform>& rect) {
    group = element.group;
    rect = element.rect;
}

// The screen is returned even when it is hidden, and the caller goes on filling it while it is
// inactive.
engine::RectTransform* Screen(engine::Transform& parent, const char* name, bool shown) {
    engine::RectTransform* screen = UiParts::Fill(parent, name);
    screen->gameObject()->SetActive(shown);
    return screen;
}

engine::Image* Shade(engine::RectTransform& screen, engine::Color top, engine::Color bottom) {
    // The base is filled with the bottom colour and the gradient child is laid over it. At the top
    // edge the result is `top` blended over `bottom`, so a `top` with an alpha below one lets the
    // bottom colour show through there.
    engine::Image* base = UiParts::AddImage(UiParts::Fill(screen, N::kShade), bottom);
    base->raycastTarget = true;
    // The vertical gradient runs from clear at the bottom to its colour at the top.
    UiParts::AddImage(UiParts::Fill(*base->rectTransform(), N::kShade), top, engine::SpriteId::GradientVertical);
    // The caller gets the base, which catches the touches and has the gradient as its child;
    // switching it off removes both.
    return base;
}

engine::RectTransform* Panel(engine::Transform& parent, const char* name, Vector2 size, Vector2 position) {
    engine::RectTransform* panel = UiParts::Centre(parent, name, size, position);
    engine::Image* body = UiParts::AddPanel(panel, L::kPanelOpaque);
    // The body takes touches itself, so a tap between the panel's buttons stops here and does not
    // reach a shade or a screen behind it.
    body->raycastTarget = true;
    UiParts::AddPanel(UiParts::Fill(*panel, N::kCardBorder), L::kPanelEdge, engine::SpriteId::PanelOutline);
    return panel;
}

void AddPressEffect(engine::Button& button) {
    auto* press = button.gameObject()->AddComponent<ButtonAnimation>();
    // The listener keeps a plain pointer to the animation. That holds because the animation lives
    // on the button's own object, so the two go away together. Calling this function twice on one
    // button would add a second animation and a second listener.
    button.onClick.AddListener([press] { press->Go(); });
}

void BindCameraHandlers(engine::Button& button, const char* name) {
    using Handler = N::CameraHandler;
    // The loop does not stop at the first match: a button named in several rows of the table gets
    // one listener for each, added in table order. A name that is not in the table adds nothing.
    for (const N::CameraBinding& binding : N::kCameraBindings) {
        // Going through string_view compares the characters; comparing two const char pointers
        // would compare addresses.
        if (std::string_view(binding.button) != name) continue;
        const Handler handler = binding.handler;
        button.onClick.AddListener([handler] {
            // The controller is looked up at the press and not when the button is built, so the
            // listener holds nothing but the handler's value.
            HomeController* home = HomeController::GetInstance();
            switch (handler) {
                case Handler::RotatorOn: home->SetCameraRotatorState(true); break;
                case Handler::RotatorOff: home->SetCameraRotatorState(false); break;
                case Handler::GarageView: home->GarageCamState(); break;
                case Handler::GlovesView: home->GlovesCamState(); break;
                case Handler::CharacterStand: home->CharacterState(); break;
                case Handler::MenuStand: home->MenuState(); break;
            }
        });
    }
}

// The caller must have sized the rectangle already, since the places of the icon and the label are
// computed once from its sizeDelta and do not follow a later change of size.
engine::Button* Pill(engine::RectTransform* rect, engine::Color body, const std::string& label, engine::Color labelColour,
                     std::function<void()> onClick, engine::SpriteId icon, int fontSize) {
    engine::Image* image = UiParts::AddPanel(rect, body, engine::SpriteId::Pill);
    image->raycastTarget = true;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    // The press effect is registered before the caller's action, here as in the round button and
    // the card.
    AddPressEffect(*button);
    button->onClick.AddListener(std::move(onClick));
    const Vector2 size = rect->sizeDelta();
    // SpriteId::Count, the default argument, stands for no icon.
    const bool withIcon = icon != engine::SpriteId::Count;
    // Everything scales with the height. On a pill of 300 by 100 the icon is 46 wide and centred
    // at 55, so it spans 32 to 78; the label starts at 85 and is 300 - 85 - 20 = 195 wide. Without
    // an icon the label takes the full 300.
    const float iconSize = size.y * 0.46f;
    if (withIcon) {
        UiParts::AddImage(UiParts::Place(*rect, N::kIcon, {{0, 0.5f}, {0.5f, 0.5f}, {size.y * 0.55f, 0}, {iconSize, iconSize}}),
                          labelColour, icon);
    }
    const float left = withIcon ? size.y * 0.85f : 0.0f;
    engine::Text* text = UiParts::AddText(
        UiParts::Place(*rect, N::kLabel, {{0, 0.5f}, {0, 0.5f}, {left, 0}, {size.x - left - (withIcon ? size.y * 0.2f : 0), size.y}}),
        label, fontSize, TextAnchor::MiddleCenter, labelColour, true);
    // A label too long for its box shrinks down to half the font size, rounded down by the integer
    // division (25 gives 12). Wrapping keeps the text within the box's width, which is what gives
    // the fitting a limit to work against.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = fontSize / 2;
    text->resizeTextMaxSize = fontSize;
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    return button;
}

engine::Button* Round(engine::RectTransform* rect, engine::Color body, engine::SpriteId icon, engine::Color iconColour,
                      std::function<void()> onClick) {
    engine::Image* image = UiParts::AddImage(rect, body, engine::SpriteId::Circle);
    image->raycastTarget = true;
    // The ring is created before the icon so that the icon is drawn over it.
    UiParts::AddImage(UiParts::Fill(*rect, N::kCardBorder), L::kPanelEdge, engine::SpriteId::Ring);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    AddPressEffect(*button);
    button->onClick.AddListener(std::move(onClick));
    // The icon is half the button's size, taken from sizeDelta, so the rectangle has to be sized
    // before the call: a button of 80 gets an icon of 40.
    UiParts::AddImage(UiParts::Centre(*rect, N::kIcon, rect->sizeDelta() * 0.5f), iconColour, icon);
    return button;
}

Element BackButton(engine::Transform& parent, const char* name, std::function<void()> onClick) {
    Element back = AddElement(parent, name, L::kBackButton);
    // The pill is built on the element's own rectangle and adds no nested one, so the canvas group
    // fades the body, icon and label together.
    Pill(back.rect, L::kButtonDark, MenuTexts::kBack, L::kOnDark, std::move(onClick), engine::SpriteId::ArrowLeft);
    return back;
}

Element Header(engine::Transform& parent, const char* text) {
    Element header = AddElement(parent, N::kHeader, L::kHeader);
    UiParts::AddText(UiParts::Fill(*header.rect, N::kLabel), text, L::kHeaderFontSize, TextAnchor::MiddleCenter, L::kText,
                     true);
    // The line is a child of the header's rectangle, so it slides and fades along with the text.
    UiParts::AddImage(UiParts::Place(*header.rect, N::kHeaderLine, L::kHeaderLine), L::kAccent, engine::SpriteId::Pill);
    return header;
}

engine::Text* CurrencyPill(engine::Transform& parent, const char* name, const Placement& at, engine::SpriteId icon,
                           engine::Color iconColour, const std::string& value) {
    engine::RectTransform* pill = UiParts::Place(parent, name, at);
    UiParts::AddPanel(pill, L::kPanel, engine::SpriteId::Pill);
    engine::RectTransform* circle = UiParts::Place(*pill, N::kPillIcon, L::kPillIcon);
    // The disc behind the icon is the icon's own colour at 22% opacity, so a new currency needs
    // just one colour. The icon takes 66% of the disc: 33 on a disc of 50.
    UiParts::AddImage(circle, iconColour.WithAlpha(0.22f), engine::SpriteId::Circle);
    UiParts::AddImage(UiParts::Centre(*circle, N::kIcon, circle->sizeDelta() * 0.66f), iconColour, icon);
    engine::Text* number = UiParts::AddText(UiParts::Place(*pill, N::kPillValue, L::kPillValue), value, L::kPillFontSize,
                                            TextAnchor::MiddleLeft, L::kText, true);
    return number;
}

Element TopBar(engine::Transform& parent, std::vector<engine::Ref<engine::Text>>& cashLabels) {
    Element bar = AddElement(parent, N::kTopBar, L::kTopBar);
    // The label is appended and the list is not cleared, so the bars of several screens can
    // collect in one list and be updated together. The number shown is the cash at the time of
    // building.
    cashLabels.push_back(CurrencyPill(*bar.rect, N::kCashPill, L::kCashPill, engine::SpriteId::IconCoin, L::kCash,
                                      Utility::FormatGroupedNumber(PlayerProgress::cash)));
    // The gold label is not handed out; it is written here with the amount at the time of
    // building.
    CurrencyPill(*bar.rect, N::kGoldPill, L::kGoldPill, engine::SpriteId::IconGold, L::kGold,
                 Utility::FormatGroupedNumber(PlayerProgress::gold));
    return bar;
}

engine::Text* Label(engine::Transform& parent, const char* name, const Placement& at, const std::string& text,
                    int fontSize, engine::Color colour, bool bold) {
    return UiParts::Label(parent, name, at, text, fontSize, TextAnchor::MiddleCenter, colour, bold);
}

Card SelectionCard(engine::Transform& parent, const char* name, Vector2 size, Vector2 position,
                   const SelectionLayout::CardLook& look, const char* title, const char* line, std::function<void()> onClick) {
    Card card;
    // Position and size are relative to the middle of the parent, so a row of cards is laid out
    // with offsets to either side of zero.
    card.element = AddElement(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
    engine::RectTransform& rect = *card.element.rect;
    engine::Image* body = UiParts::AddPanel(&rect, L::kPanelRaised);
    // The button needs a graphic that takes touches, and the body covers the whole card.
    body->raycastTarget = true;
    card.button = rect.gameObject()->AddComponent<engine::Button>();
    AddPressEffect(*card.button);
    card.button->onClick.AddListener(std::move(onClick));

    if (look.fullColour) {
        // The picture over the top (its own corners are rounded), a stripe of the card's colour
        // under it.
        const float inset = SelectionLayout::kPictureInset;
        // The inset is subtracted because the picture also starts that far down, so its lower edge
        // lands at band height plus half a ring, where the ring of the other look ends. With a
        // band of 120, a ring of 100 and an inset of 10 the height is 160, the picture ends at 170
        // and the stripe starts at 172. Both looks therefore leave the same room for the title.
        const float height = L::kCardBandHeight + L::kCardRingSize * 0.5f - inset;
        engine::Image* picture = UiParts::AddImage(Row(rect, N::kCardPicture, inset, height, inset), engine::Color::White(),
                                                   look.picture);
        // The picture keeps its proportions inside the row and is not stretched to the row's
        // shape.
        picture->preserveAspect = true;
        UiParts::AddImage(Row(rect, N::kCardBand, inset + height + 2.0f, SelectionLayout::kStripeHeight, inset * 3.0f),
                          look.band, engine::SpriteId::Pill);
    } else {
        // The band: rounded at the top like the card, square at its lower edge, lighter at the top,
        // and the pictures in a ring on its lower edge.
        engine::RectTransform* band = Row(rect, N::kCardBand, 0.0f, L::kCardBandHeight, 0.0f);
        UiParts::AddPanel(band, look.band);
        // This plain image covers the lower half of the rounded panel and so hides its two bottom
        // corners, which would otherwise leave notches where the band meets the card.
        UiParts::AddImage(Row(*band, N::kCardBand, L::kCardBandHeight * 0.5f, L::kCardBandHeight * 0.5f, 0.0f), look.band);
        UiParts::AddPanel(Row(*band, N::kCardBandTop, 0.0f, L::kCardBandHeight * 0.55f, 0.0f), look.bandTop.WithAlpha(0.55f));
        // With its pivot in its middle and its y at minus the band's height, the ring lies half on
        // the band and half below it.
        engine::RectTransform* ring = UiParts::Place(
            rect, N::kCardRing, {{0.5f, 1}, {0.5f, 0.5f}, {0, -L::kCardBandHeight}, {L::kCardRingSize, L::kCardRingSize}});
        // The disc has the card body's colour, so the ring looks like a hole cut into the band.
        UiParts::AddImage(ring, L::kPanelRaised, engine::SpriteId::Circle);
        UiParts::AddImage(UiParts::Fill(*ring, N::kCardBorder), look.band, engine::SpriteId::RingThick);
        const bool two = look.secondPicture != engine::SpriteId::Count;
        // Two pictures shrink to 78% and move apart by half their new size. For a picture size of
        // 100 each is 78 wide, centred at -39 and 39, so they meet in the middle without
        // overlapping. A single picture stays centred at full size.
        const float picture = two ? L::kCardPictureSize * 0.78f : L::kCardPictureSize;
        const float apart = two ? picture * 0.5f : 0.0f;
        UiParts::AddImage(UiParts::Centre(*ring, N::kCardPicture, {picture, picture}, {-apart, 0}), L::kText, look.picture);
        if (two) {
            UiParts::AddImage(UiParts::Centre(*ring, N::kCardPicture, {picture, picture}, {apart, 0}), L::kText,
                              look.secondPicture);
        }
    }

    engine::Text* heading = UiParts::AddText(Row(rect, N::kCardTitle, L::kCardTitleTop, L::kCardTitleHeight, L::kCardTextMargin),
                                             title, L::kCardTitleFontSize, TextAnchor::MiddleCenter, L::kText, true);
    // The title may shrink to half its size to fit its row, while the line below it wraps at a
    // fixed size.
    heading->resizeTextForBestFit = true;
    heading->resizeTextMinSize = L::kCardTitleFontSize / 2;
    heading->resizeTextMaxSize = L::kCardTitleFontSize;
    heading->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    engine::Text* text = UiParts::AddText(Row(rect, N::kCardLine, L::kCardLineTop, L::kCardLineHeight, L::kCardTextMargin),
                                          line, L::kCardLineFontSize, TextAnchor::UpperCenter, L::kTextMuted, false);
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // The outline comes after the picture and the band so that their edges do not cover it, and
    // before the badge and the lock strip, which lie over it.
    UiParts::AddPanel(UiParts::Fill(rect, N::kCardBorder), L::kPanelEdge, engine::SpriteId::PanelOutline);

    // Hidden until the card's own component shows them.
    engine::RectTransform* badge = UiParts::Place(rect, N::kNewImage, L::kCardBadge);
    UiParts::AddPanel(badge, L::kWarn, engine::SpriteId::Pill);
    UiParts::AddText(UiParts::Fill(*badge, N::kLabel), MenuTexts::kNewBadge, L::kBadgeFontSize, TextAnchor::MiddleCenter,
                     L::kText, true);
    badge->gameObject()->SetActive(false);
    // The strip hangs from the card's bottom edge and keeps the same margin below and at both
    // sides: a card 300 wide with a margin of 12 gets a strip of 276.
    engine::RectTransform* lock = UiParts::Place(
        rect, N::kUnlockImage,
        {{0.5f, 0}, {0.5f, 0}, {0, L::kCardLockMargin}, {size.x - 2 * L::kCardLockMargin, L::kCardLockHeight}});
    UiParts::AddPanel(lock, L::kModalShade, engine::SpriteId::Pill);
    UiParts::AddImage(UiParts::Place(*lock, N::kLockImage, {{0, 0.5f}, {0.5f, 0.5f}, {26, 0}, {24, 24}}), L::kText,
                      engine::SpriteId::IconLock);
    UiParts::AddText(UiParts::Fill(*lock, N::kUnlockText), "", L::kSmallFontSize, TextAnchor::MiddleCenter, L::kText, true);
    lock->gameObject()->SetActive(false);
    // These are empty rectangles that hold just a name and a place in the card.
    for (const char* hidden : {N::kGlare, N::kCardParticles}) UiParts::Fill(rect, hidden)->gameObject()->SetActive(false);
    return card;
}

}  // namespace game::MenuWidgets
