/*
 * Checks that a layout group places its children by its own settings, whatever position they were
 * created with. The tests build rectangles, let Frame() run the layout, and read the outcome from
 * world corners through TopLeft(). Hiding a child is likewise followed by a Frame() before
 * anything is measured.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace {

using engine::LayoutGroup;
using engine::RectTransform;
using engine::Vector2;

class LayoutGroupTest : public testsupport::UiFixture {
protected:
    // The top-left corner of a rectangle in its parent's rectangle, from the parent's top-left.
    static Vector2 TopLeft(const RectTransform& rt) {
        // Corner 1 is the top-left one. World y points up, so the vertical difference is taken
        // downwards from the parent. That parent has to be a RectTransform, as the cast's result
        // is used straight away.
        engine::Vector3 c[4], p[4];
        rt.GetWorldCorners(c);
        dynamic_cast<const RectTransform*>(rt.parent())->GetWorldCorners(p);
        return {c[1].x - p[1].x, p[1].y - c[1].y};
    }
};

TEST_F(LayoutGroupTest, AConsolesLinesStackDownItsContentWhichGrowsToHoldThem) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* view = Box("Log", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 200});
    AddImage(view);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    // The pivot on the top edge keeps that edge in place, so added lines lengthen the content
    // downwards.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* group = content->gameObject()->AddComponent<LayoutGroup>();
    group->spacing = 4;
    group->padding = {8, 8, 6, 6};
    group->fitContent = true;
    scroll->content = content;
    std::vector<RectTransform*> lines;
    for (int i = 0; i < 8; ++i) {
        // Lines come as they are made: anywhere, any width.
        lines.push_back(Box("Line", *content, {0.5f, 0.5f}, {100, -50}, {120, 30}));
        Frame();
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TopLeft(*lines[i]), (Vector2{8, 6.0f + 34.0f * i}));
        EXPECT_EQ(lines[i]->rect().width, 384.0f) << "stretched across inside the padding";
    }
    EXPECT_EQ(content->rect().height, 6 + 8 * 30 + 7 * 4 + 6.0f);
    // A hidden line leaves no gap, and the content shrinks by it.
    lines[2]->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(TopLeft(*lines[3]), (Vector2{8, 6.0f + 34.0f * 2}));
    EXPECT_EQ(content->rect().height, 6 + 7 * 30 + 6 * 4 + 6.0f);
    // The view scrolls to the last line.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    engine::Vector3 last[4], v[4];
    lines[7]->GetWorldCorners(last);
    view->GetWorldCorners(v);
    // The content is now 246 high in a view of 200, so it scrolls by 46 and the last line stops
    // the bottom padding, 6, above the view's edge.
    EXPECT_NEAR(last[0].y, v[0].y + 6.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, ARowOfButtonsKeepsTheirSizesAndFitsItsWidth) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* row = Box("Categories", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {10, 40});
    auto* group = row->gameObject()->AddComponent<LayoutGroup>();
    group->direction = LayoutGroup::Direction::Horizontal;
    group->spacing = 10;
    group->padding = {5, 5, 4, 4};
    group->stretchAcross = false;
    group->fitContent = true;
    const float widths[] = {60, 90, 40};
    std::vector<RectTransform*> buttons;
    for (float w : widths) buttons.push_back(Box("Button", *row, {0, 0}, {0, 0}, {w, 30}, {0.5f, 0.5f}));
    Frame();
    EXPECT_EQ(TopLeft(*buttons[0]), (Vector2{5, 4}));
    // 5 + 60 + 10 = 75, and 75 + 90 + 10 = 175 for the next. Heights stay 30, where stretching
    // would give 40 - 4 - 4 = 32.
    EXPECT_EQ(TopLeft(*buttons[1]), (Vector2{75, 4}));
    EXPECT_EQ(TopLeft(*buttons[2]), (Vector2{175, 4}));
    EXPECT_EQ(buttons[1]->rect().size(), (Vector2{90, 30}));
    EXPECT_EQ(row->rect().width, 5 + 60 + 10 + 90 + 10 + 40 + 5.0f);
}

}  // namespace
