/*
 * Checks the boxes, pixel rectangles and lit pieces of LightFootprints by sampling. Random points
 * in a box are tested against a bound directly, or projected by PixelOf and looked up in the
 * rectangles that should hold them. The tests project with the same camera as PixelOf, so both
 * sides speak of the same pixels. Begin comes before Project, AddLight and Split, and the order of
 * the AddLight calls gives each light its bit in the masks. The generators have fixed seeds, so a
 * failure repeats.
 */
#include "engine/backend/LightFootprints.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Mathf.h"

namespace {

using engine::Bounds;
using engine::LightFootprints;
using engine::LitPiece;
using engine::Matrix4x4;
using engine::PixelRect;
using engine::Vector3;

constexpr int kWidth = 320, kHeight = 240;

// A camera at the origin looking along +z (view space looks down -z).
Matrix4x4 ViewProjection() {
    // The z flip turns world +z into the -z that the projection looks along, so a point's clip w
    // equals its world z.
    return Matrix4x4::Perspective(60.0f, static_cast<float>(kWidth) / kHeight, 0.3f, 500.0f) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

// Where a world point lands: the pixel, or false when it is behind the near plane.
bool PixelOf(const Vector3& p, int& x, int& y) {
    const engine::Vector4 c = ViewProjection() * engine::Vector4{p.x, p.y, p.z, 1.0f};
    // With w equal to the depth, 0.3 is the near plane. Stopping here also avoids dividing by zero
    // or by a negative w, which would mirror the point onto the screen.
    if (c.w < 0.3f) return false;
    // Floor rather than a bare cast, which rounds towards zero: -0.4 must become pixel -1, off the
    // screen, and not pixel 0.
    x = static_cast<int>(std::floor((c.x / c.w * 0.5f + 0.5f) * kWidth));
    y = static_cast<int>(std::floor((c.y / c.w * 0.5f + 0.5f) * kHeight));
    return true;
}

// The upper edges are exclusive, so rectangles that share an edge never both claim a pixel.
bool Inside(const PixelRect& r, int x, int y) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; }

Vector3 RandomIn(std::mt19937& rng, const Bounds& b) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    return b.center + Vector3{u(rng) * b.extents.x, u(rng) * b.extents.y, u(rng) * b.extents.z};
}

TEST(LightFootprintsTest, TheReachOfASpotHoldsAllItCanLightAndLittleMore) {
    struct Spot {
        const char* what;
        Vector3 position, forward;
        float range, angle;
        float widthAcross;  // the most the box may span across the axis, in ranges
    } spots[] = {
        {"a street lamp pointing down", {9.6f, 6.5f, 40.0f}, {0.0f, -1.0f, 0.0f}, 16.0f, 110.0f, 1.7f},
        {"a headlight along the road", {1.5f, 0.9f, 20.0f}, {0.0f, -0.1f, 0.995f}, 60.0f, 75.0f, 1.3f},
        {"a narrow beam on a slant", {0.0f, 3.0f, 10.0f}, Vector3{1.0f, -1.0f, 2.0f}.Normalized(), 20.0f, 30.0f, 1.2f},
        {"a cone wider than a half sphere", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, 200.0f, 2.0f},
    };
    std::mt19937 rng(7);
    for (const Spot& s : spots) {
        const Bounds reach = LightFootprints::Reach(s.position, s.forward, s.range, s.angle);
        // The angle is the full width of the cone, so 110 degrees gives a half angle of 55. The
        // 200 degree row is sampled as 179.
        const float cosHalf = std::cos(std::min(s.angle, 179.0f) * 0.5f * engine::Mathf::Deg2Rad);
        int inCone = 0;
        for (int i = 0; i < 20000; ++i) {
            const Vector3 p = RandomIn(rng, {s.position, Vector3{s.range, s.range, s.range}});
            const Vector3 d = p - s.position;
            const float length = d.Magnitude();
            // The length is tested before the division, so a point on top of the light never
            // divides by nearly zero.
            if (length >= s.range || length < 1e-3f || Vector3::Dot(d / length, s.forward) < cosHalf) continue;
            ++inCone;
            const Vector3 off = p - reach.center;
            // The tiny slack absorbs float rounding for points right at the edge of the box.
            EXPECT_TRUE(std::fabs(off.x) <= reach.extents.x * 1.0001f && std::fabs(off.y) <= reach.extents.y * 1.0001f &&
                        std::fabs(off.z) <= reach.extents.z * 1.0001f)
                << s.what << ": a lit point outside the reach";
        }
        // Guards against a pass with nothing sampled. The 30 degree beam fills the least of its
        // cube and still gets about 180 of the 20000 points.
        EXPECT_GT(inCone, 100) << s.what;
        // Across the cone's axis the box is narrower than the sphere of the range (2 ranges).
        const Vector3 size = reach.size() / s.range;
        // A light pointing down spreads over x and z. For the other rows the height stands for the
        // width across the axis: the headlight needs about 2 sin 37.5 = 1.22 ranges, under its
        // limit of 1.3.
        const float across = std::fabs(s.forward.y) > 0.9f ? std::max(size.x, size.z) : size.y;
        EXPECT_LE(across, s.widthAcross) << s.what;
    }
}

TEST(LightFootprintsTest, TheRectangleOfABoxHoldsEveryPixelThatSeesIt) {
    struct Box {
        const char* what;
        Bounds box;
        bool empty;
    } boxes[] = {
        {"in front", {{1.0f, -1.0f, 12.0f}, {2.0f, 1.0f, 3.0f}}, false},
        {"around the camera, reaching ahead", {{0.0f, -2.0f, 0.0f}, {20.0f, 0.5f, 15.0f}}, false},
        {"partly beside the screen", {{14.0f, 0.0f, 20.0f}, {6.0f, 2.0f, 2.0f}}, false},
        {"behind the camera", {{0.0f, 0.0f, -10.0f}, {3.0f, 3.0f, 3.0f}}, true},
        {"beside the view, off the screen", {{-80.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f}}, true},
    };
    LightFootprints footprints;
    footprints.Begin(ViewProjection(), kWidth, kHeight);
    std::mt19937 rng(11);
    // The box around the camera runs from z -15 to 15, so some of its corners lie behind the eye
    // and cannot simply be divided by w.
    for (const Box& b : boxes) {
        const PixelRect r = footprints.Project(b.box);
        EXPECT_EQ(r.empty(), b.empty) << b.what;
        EXPECT_TRUE(footprints.screen().Contains(r) || r.empty()) << b.what;
        for (int i = 0; i < 5000; ++i) {
            int x = 0, y = 0;
            // Points behind the near plane or off the screen have no pixel to hold, so the two
            // empty rows rest on the check of empty() above.
            if (!PixelOf(RandomIn(rng, b.box), x, y) || !Inside(footprints.screen(), x, y)) continue;
            EXPECT_TRUE(Inside(r, x, y)) << b.what << ": pixel " << x << "," << y << " left out";
        }
    }
}

// A floor ahead of the camera with a lamp pool on its left, one on its right, and a point
// light wide enough to reach all of it.
class LightFootprintsSplitTest : public ::testing::Test {
protected:
    void SetUp() override {
        footprints.Begin(ViewProjection(), kWidth, kHeight);
        // Added first, so this lamp is bit 0, the right one bit 1 and the wide light bit 2.
        footprints.AddLight(LightFootprints::Reach({-7.0f, 4.0f, 20.0f}, {0.0f, -1.0f, 0.0f}, 6.0f, 90.0f));
        footprints.AddLight(LightFootprints::Reach({7.0f, 4.0f, 20.0f}, {0.0f, -1.0f, 0.0f}, 6.0f, 90.0f));
        footprints.AddLight(LightFootprints::Reach({0.0f, 5.0f, 30.0f}, 100.0f));
    }
    const Bounds floor{{0.0f, -2.0f, 40.0f}, {20.0f, 0.05f, 38.0f}};
    LightFootprints footprints;
};

TEST_F(LightFootprintsSplitTest, PiecesCoverTheSurfaceOnceEachWithTheLightsReachingIt) {
    std::vector<LitPiece> pieces;
    footprints.Split(floor, 0b111, pieces);
    const PixelRect whole = footprints.Project(floor);
    ASSERT_GT(pieces.size(), 1u) << "two small pools on a wide floor are worth their own pieces";
    // Pieces that lie inside the whole, never overlap and add up to its area must cover it exactly
    // once, with no pixel loop.
    long long area = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(whole.Contains(pieces[i].rect));
        area += pieces[i].rect.area();
        for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_TRUE(pieces[i].rect.Intersect(pieces[j].rect).empty());
        EXPECT_TRUE(pieces[i].lights & 0b100) << "the wide light reaches every piece";
    }
    EXPECT_EQ(area, whole.area());

    // Every pixel of the floor inside a lamp's pool is in a piece with that lamp.
    std::mt19937 rng(3);
    for (int lamp = 0; lamp < 2; ++lamp) {
        const Vector3 foot{lamp == 0 ? -7.0f : 7.0f, -2.0f, 20.0f};
        for (int i = 0; i < 2000; ++i) {
            const Vector3 p = RandomIn(rng, {foot, {5.0f, 0.05f, 5.0f}});
            // The top of the floor is 5.95 below the lamp, so a range of 6 reaches about 0.77
            // sideways there. That is well inside the 45 degree half angle, so distance alone
            // decides.
            if (Vector3::Distance(p, {foot.x, 4.0f, foot.z}) >= 6.0f) continue;
            int x = 0, y = 0;
            ASSERT_TRUE(PixelOf(p, x, y));
            for (const LitPiece& piece : pieces) {
                if (Inside(piece.rect, x, y)) {
                    EXPECT_TRUE(piece.lights & (1u << lamp)) << "lamp " << lamp << " cut off";
                }
            }
        }
    }
    // And the lamps light only their side: some piece has neither.
    bool neither = false;
    for (const LitPiece& piece : pieces) neither |= (piece.lights & 0b11) == 0;
    EXPECT_TRUE(neither);
}

TEST_F(LightFootprintsSplitTest, ASurfaceTheLightsReachAllOverOrBarelyStaysWhole) {
    struct Case {
        const char* what;
        Bounds surface;
        std::uint32_t mask;
        std::uint32_t lights;
    } cases[] = {
        {"only the wide light", {{0.0f, -2.0f, 40.0f}, {20.0f, 0.05f, 38.0f}}, 0b100, 0b100},
        {"a small tile in one pool", {{-7.0f, -2.0f, 20.0f}, {0.5f, 0.05f, 0.5f}}, 0b111, 0b101},
        {"the lights of a mask that reach nothing here", {{0.0f, -2.0f, 60.0f}, {2.0f, 0.05f, 2.0f}}, 0b011, 0},
    };
    for (const Case& c : cases) {
        std::vector<LitPiece> pieces;
        footprints.Split(c.surface, c.mask, pieces);
        // Stops the test here on a wrong count, since the next lines read the first piece. The
        // last row expects a piece even with no light, as an unlit surface must still be drawn.
        ASSERT_EQ(pieces.size(), 1u) << c.what;
        EXPECT_EQ(pieces[0].rect, footprints.Project(c.surface)) << c.what;
        EXPECT_EQ(pieces[0].lights, c.lights) << c.what;
    }
    std::vector<LitPiece> pieces;
    footprints.Split({{0.0f, 0.0f, -20.0f}, {1.0f, 1.0f, 1.0f}}, 0b111, pieces);
    EXPECT_TRUE(pieces.empty()) << "a surface behind the camera covers no pixel";
}

}  // namespace
