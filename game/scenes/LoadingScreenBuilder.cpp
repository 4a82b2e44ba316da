/*
 * Draws the shared loading look out of plain UI parts: the backdrop with its road, then the title,
 * then the progress bar. The order of the calls is the order of drawing, so each step covers the
 * ones before it. Build returns the canvas, the bar's fill and the percentage label, which the
 * caller moves as loading goes on; the rest stays as built.
 */
#include "game/scenes/LoadingScreenBuilder.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/LoadingLayout.h"
#include "game/resources/LoadingTexts.h"
#include "game/resources/Strings.h"
#include "game/scenes/UiParts.h"

namespace game::LoadingScreenBuilder {

namespace {

namespace L = LoadingLayout;
namespace T = LoadingTexts;
using engine::TextAnchor;

// A piece of the line from (x, 0) on the ground's bottom edge to the vanishing point: from this
// share of the way, this share long.
void RoadLine(engine::RectTransform& ground, float x, float width, float from, float length, engine::Color colour) {
    // x counts from the middle of the ground's bottom edge, matching the anchor used below.
    const engine::Vector2 start{x, 0.0f};
    const engine::Vector2 way = L::kVanishingPoint - start;
    const float full = way.Magnitude();
    // The foot of the piece sits on the line itself. With 400 units to the vanishing point, from =
    // 0.25 and length = 0.5 put the foot 100 units along and make the piece 200 long.
    engine::RectTransform* line = UiParts::Place(
        ground, T::kStripeObject, {{0.5f, 0}, {0.5f, 0}, start + way * from, {width, full * length}});
    UiParts::AddImage(line, colour);
    // Turned about its foot to point at the vanishing point.
    line->SetLocalEulerAngles({0.0f, 0.0f, -std::atan2(way.x, way.y) * engine::Mathf::Rad2Deg});
}

void BuildBackdrop(engine::RectTransform& root) {
    engine::Image* sky = UiParts::AddImage(UiParts::Fill(root, T::kBackgroundObject), L::kSkyBottom,
                                           engine::SpriteId::GradientVertical);
    // The gradient sprite is white at the top: tinted, it runs from the tint to transparent over
    // the plain colour beneath it.
    sky->color = L::kSkyBottom;
    UiParts::AddImage(UiParts::Fill(*sky->rectTransform(), T::kBackgroundObject), L::kSkyTop,
                      engine::SpriteId::GradientVertical);
    UiParts::AddImage(UiParts::Place(root, T::kGlowObject, L::kGlow), L::kGlowColour, engine::SpriteId::RadialGlow);

    engine::RectTransform* road = UiParts::Place(root, T::kRoadObject, L::kRoad);
    UiParts::AddImage(road, L::kRoadColour);
    UiParts::AddImage(UiParts::Place(*road, T::kRoadObject, L::kRoadEdge), L::kRoadEdgeColour);
    // Edge lines are unbroken: they start at the bottom edge and run the whole way.
    for (const float x : L::kEdgeLineX) RoadLine(*road, x, L::kEdgeLineWidth, 0.0f, 1.0f, L::kEdgeLineColour);
    for (const float x : L::kLaneLineX) {
        for (int i = 0; i < L::kDashCount; ++i) {
            // Dashes bunch up towards the horizon: each starts where the way there is shorter.
            const float from = 1.0f - std::pow(1.0f - static_cast<float>(i) / L::kDashCount, 1.6f);
            // Length and width shrink with the way that is left. Halfway through the count, from
            // is 1 - 0.5^1.6, about 0.67, so the dash has about a third of the first one's length
            // and width. i stays below the count, so from stays below 1 and no dash shrinks to
            // nothing.
            const float length = L::kDashShare * (1.0f - from);
            RoadLine(*road, x, L::kLaneLineWidth * (1.0f - from), from, length, L::kLaneLineColour);
        }
    }
}

void BuildTitle(engine::RectTransform& root) {
    HudLayout::Placement shadow = L::kTitle;
    // A shifted copy of the title's placement; its label is made first so that the title covers
    // it.
    shadow.position = shadow.position + L::kTitleShadowOffset;
    UiParts::Label(root, T::kTitleObject, shadow, Strings::kGameTitleCaps, L::kTitleFontSize, TextAnchor::MiddleCenter,
                   L::kTitleShadow, true);
    UiParts::Label(root, T::kTitleObject, L::kTitle, Strings::kGameTitleCaps, L::kTitleFontSize,
                   TextAnchor::MiddleCenter, L::kTitleColour, true);
    UiParts::Label(root, T::kTaglineObject, L::kTagline, T::kTagline, L::kTaglineFontSize, TextAnchor::MiddleCenter,
                   L::kTaglineColour, true);
}

}  // namespace

Parts Build(const char* name, const char* caption) {
    Parts parts;
    // The name goes to the canvas object, while the sorting order is the same for both screens and
    // sets how they stack against other canvases.
    engine::Canvas* canvas = UiParts::MakeCanvas(name, L::kSortingOrder);
    parts.canvas = canvas->gameObject();
    engine::RectTransform& root = *canvas->rectTransform();
    BuildBackdrop(root);
    BuildTitle(root);

    engine::RectTransform* track = UiParts::Place(root, T::kTrackObject, L::kTrack);
    UiParts::AddPanel(track, L::kTrackColour, engine::SpriteId::Pill);
    engine::RectTransform* fill = UiParts::Fill(*track, T::kFillObject);
    fill->SetOffsetMin({L::kFillInset, L::kFillInset});
    // The far corner takes the negative inset so that the margin is equal on all sides: an inset
    // of 3 in a 400 by 20 track leaves a fill of 394 by 14.
    fill->SetOffsetMax({-L::kFillInset, -L::kFillInset});
    parts.fill = UiParts::AddFill(fill, L::kFillColour, engine::Image::FillMethod::Horizontal,
                                  engine::Image::FillOrigin::Left);
    // The caption and both percentage labels are children of the track, so their placements count
    // from the bar and move with it.
    UiParts::Label(*track, T::kCaptionObject, L::kCaption, caption, L::kCaptionFontSize, TextAnchor::LowerLeft,
                   L::kTaglineColour, true);
    // The number and its sign are separate labels, so whoever updates the number writes digits
    // only. It is aligned right and the sign left, so going from 9 to 10 grows leftwards and the
    // sign stays put.
    parts.percent = UiParts::Label(*track, T::kPercentObject, L::kPercent, "0", L::kPercentFontSize,
                                   TextAnchor::LowerRight, L::kTitleColour, true);
    UiParts::Label(*track, T::kPercentSignObject, L::kPercentSign, T::kPercentSign, L::kPercentSignFontSize,
                   TextAnchor::LowerLeft, L::kTaglineColour, true);
    return parts;
}

}  // namespace game::LoadingScreenBuilder
