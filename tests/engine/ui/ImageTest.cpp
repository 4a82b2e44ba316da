/*
 * Checks image geometry by measuring the triangles that reach the screen draw list, without
 * rasterising them. A test sets fields on an Image, runs Frame(), and reads the list back, either
 * as area and centroid through Drawn() or as distinct x positions. The readings take in all
 * batches, so a test keeps a single image on its canvas; a second would be added into the sums.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Sprites.h"
#include "support/UiFixture.h"

namespace {

using engine::Image;
using engine::Vector2;

struct Coverage {
    float area = 0;
    Vector2 centroid;
};

// Area and centroid of every triangle drawn this frame.
Coverage Drawn() {
    Coverage c;
    Vector2 weighted;
    for (const auto& b : engine::ScreenDrawList::Current().batches())
        for (std::size_t i = 0; i + 2 < b.vertices.size(); i += 3) {
            const Vector2 p0 = b.vertices[i].position, p1 = b.vertices[i + 1].position, p2 = b.vertices[i + 2].position;
            // Half the cross product of two edges. The absolute value makes winding irrelevant,
            // but it also means that overlapping triangles count twice.
            const float a = std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
            c.area += a;
            weighted += (p0 + p1 + p2) * (a / 3.0f);
        }
    // With nothing drawn the area is zero, and dividing by it would spoil the centroid.
    if (c.area > 0) c.centroid = weighted / c.area;
    return c;
}

class ImageTest : public testsupport::UiFixture {};

// A 200 x 200 image centred at (640, 360).
TEST_F(ImageTest, FillsCoverTheirShareFromTheirOrigin) {
    const struct Case {
        const char* name;
        Image::FillMethod method;
        Image::FillOrigin origin;
        bool clockwise;
        float amount;
        // Centre of mass of the filled part: a quarter from the left covers x 540 to 590, so 565.
        // For the radial three quarters from the left, the lower-left quarter, centred at (590,
        // 310), is missing, which pushes the centre away from it by 50 / 3, written as 100 / 6, on
        // both axes.
        Vector2 centroid;
    } cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, Image::FillOrigin::Left, true, 0.25f, {565, 360}},
        {"horizontal from the right", Image::FillMethod::Horizontal, Image::FillOrigin::Right, true, 0.5f, {690, 360}},
        {"vertical from the bottom", Image::FillMethod::Vertical, Image::FillOrigin::Bottom, true, 0.5f, {640, 310}},
        {"vertical from the top", Image::FillMethod::Vertical, Image::FillOrigin::Top, true, 0.1f, {640, 450}},
        {"radial quarter clockwise from the bottom", Image::FillMethod::Radial360, Image::FillOrigin::Bottom, true, 0.25f,
         {590, 310}},
        {"radial quarter anticlockwise from the bottom", Image::FillMethod::Radial360, Image::FillOrigin::Bottom, false, 0.25f,
         {690, 310}},
        {"radial half from the top, clockwise", Image::FillMethod::Radial360, Image::FillOrigin::Top, true, 0.5f, {690, 360}},
        {"radial three quarters from the left", Image::FillMethod::Radial360, Image::FillOrigin::Left, true, 0.75f,
         {640 + 100.0f / 6.0f, 360 + 100.0f / 6.0f}},
        {"radial whole", Image::FillMethod::Radial360, Image::FillOrigin::Right, true, 1.0f, {640, 360}},
    };
    engine::Canvas* canvas = MakeCanvas();
    Image* img = AddImage(Box("Fill", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}));
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        Frame();
        const Coverage cov = Drawn();
        EXPECT_NEAR(cov.area, 40000.0f * c.amount, 1.0f);
        EXPECT_NEAR(cov.centroid.x, c.centroid.x, 0.5f);
        EXPECT_NEAR(cov.centroid.y, c.centroid.y, 0.5f);
    }
    // NaN fails ordered comparisons, so a plain range clamp could let it through; it has to draw
    // nothing, as zero and negative amounts do.
    for (float nothing : {0.0f, -1.0f, std::nanf("")}) {
        img->fillAmount = nothing;
        Frame();
        EXPECT_EQ(Drawn().area, 0.0f);
    }
    img->fillAmount = 3.0f;  // held at full
    Frame();
    EXPECT_NEAR(Drawn().area, 40000.0f, 1.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    engine::Canvas* canvas = MakeCanvas();
    Image* img = AddImage(Box("Icon", canvas->transform(), {0, 0}, {100, 100}, {300, 100}, {0, 0}));
    img->sprite = engine::Sprites::Get(engine::SpriteId::GradientHorizontal);  // 64 x 8
    img->preserveAspect = true;
    Frame();
    Coverage c = Drawn();
    // The box is 300 x 100 and the sprite 8 times as wide as high, so width is the limit: 300 x
    // 37.5, area 11250. With the pivot at the bottom left the picture sits on the lower edge, its
    // centre 18.75 up.
    EXPECT_NEAR(c.area, 300.0f * 300.0f / 8.0f, 1.0f);
    EXPECT_NEAR(c.centroid.y, 100 + 300.0f / 16.0f, 0.01f);
    img->sprite = engine::Sprites::Get(engine::SpriteId::Circle);
    Frame();
    c = Drawn();
    EXPECT_NEAR(c.area, 100.0f * 100.0f, 1.0f);
    EXPECT_NEAR(c.centroid.x, 150.0f, 0.01f);
}

TEST_F(ImageTest, SlicedBordersKeepTheirSizeAndShrinkWhenTheImageIsSmaller) {
    engine::Canvas* canvas = MakeCanvas();
    Image* img = AddImage(Box("Panel", canvas->transform(), {0, 0}, {0, 0}, {300, 100}, {0, 0}));
    img->sprite = engine::Sprites::Get(engine::SpriteId::RoundedPanel);  // 24-pixel borders
    img->type = Image::Type::Sliced;
    // Distinct x positions in ascending order. They are compared exactly, so the vertices of one
    // column merge only if they share the very same value.
    auto columns = [] {
        std::vector<float> xs;
        for (const auto& b : engine::ScreenDrawList::Current().batches())
            for (const auto& v : b.vertices)
                if (std::find(xs.begin(), xs.end(), v.position.x) == xs.end()) xs.push_back(v.position.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    Frame();
    EXPECT_EQ(columns(), (std::vector<float>{0, 24, 276, 300}));
    EXPECT_NEAR(Drawn().area, 30000.0f, 0.5f);
    img->rectTransform()->SetSizeDelta({30, 100});
    Frame();
    // Two 24-pixel borders need 48 and only 30 is there, so both scale by 30 / 48 to 15. The
    // middle column has no width left and its two edges meet at 15.
    EXPECT_EQ(columns(), (std::vector<float>{0, 15, 30}));
}

}  // namespace
