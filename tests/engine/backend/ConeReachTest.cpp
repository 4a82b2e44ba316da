#include "engine/backend/ConeReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/backend/LightFootprints.h"
#include "engine/math/Mathf.h"

namespace {

using engine::Bounds;
using engine::ConeReach;
using engine::Vector3;

struct Spot {
    const char* what;
    Vector3 apex, axis;
    float range, angle;
};

const Spot kSpots[] = {
    {"a street lamp pointing down", {9.6f, 6.5f, 40.0f}, {0.0f, -1.0f, 0.0f}, 16.0f, 110.0f},
    {"a headlight along the road", {1.5f, 0.9f, 20.0f}, Vector3{0.0f, -0.1f, 1.0f}.Normalized(), 60.0f, 75.0f},
    {"a narrow beam on a slant", {0.0f, 3.0f, 10.0f}, Vector3{1.0f, -1.0f, 2.0f}.Normalized(), 20.0f, 30.0f},
};

// Boxes a surface might have: a road slab, a kerb along one side, a wall, a small part.
const Bounds kBoxes[] = {
    {{0.0f, 0.0f, 40.0f}, {10.0f, 0.05f, 40.0f}},
    {{9.0f, 0.1f, 40.0f}, {1.5f, 0.15f, 40.0f}},
    {{14.0f, 10.0f, 40.0f}, {0.5f, 10.0f, 30.0f}},
    {{1.0f, 0.5f, 30.0f}, {0.6f, 0.5f, 1.2f}},
    // Flat: every vertex at one height, as the top of a road or kerb.
    {{0.0f, 0.0f, 40.0f}, {10.0f, 0.0f, 40.0f}},
    {{9.0f, 0.15f, 40.0f}, {0.3f, 0.0f, 30.0f}},
};

bool Lit(const Spot& s, const Vector3& p) {
    const Vector3 d = p - s.apex;
    const float length = d.Magnitude();
    const float cosHalf = std::cos(s.angle * 0.5f * engine::Mathf::Deg2Rad);
    return length < s.range && length > 1e-4f && Vector3::Dot(d / length, s.axis) >= cosHalf;
}

TEST(ConeReachTest, ThePartOfABoxASpotReachesHoldsEveryPointItLights) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (const Spot& s : kSpots) {
        const auto cone = ConeReach::Of(s.apex, s.axis, s.range, s.angle);
        ASSERT_TRUE(cone.has_value()) << s.what;
        for (const Bounds& box : kBoxes) {
            Bounds part;
            const bool reaches = cone->ClipTo(box, part);
            int lit = 0;
            for (int i = 0; i < 20000; ++i) {
                const Vector3 p = box.center + Vector3{u(rng) * box.extents.x, u(rng) * box.extents.y, u(rng) * box.extents.z};
                if (!Lit(s, p)) continue;
                ++lit;
                ASSERT_TRUE(reaches) << s.what << ": a lit point in a box said to be out of reach";
                const Vector3 off = p - part.center;
                EXPECT_TRUE(std::fabs(off.x) <= part.extents.x + 1e-3f && std::fabs(off.y) <= part.extents.y + 1e-3f &&
                            std::fabs(off.z) <= part.extents.z + 1e-3f)
                    << s.what << ": a lit point outside the part";
            }
            // And it is a part of the box (give or take a centimetre).
            if (reaches) {
                const Vector3 beyond = Vector3::Max(box.min() - part.min(), part.max() - box.max());
                EXPECT_LE(std::max({beyond.x, beyond.y, beyond.z}), 0.02f) << s.what;
            }
            EXPECT_TRUE(reaches || lit == 0) << s.what;
        }
    }
}

TEST(ConeReachTest, ALampsPoolOnTheRoadIsFarSmallerThanTheBoxAroundItsCone) {
    const Spot& lamp = kSpots[0];
    const auto cone = ConeReach::Of(lamp.apex, lamp.axis, lamp.range, lamp.angle);
    ASSERT_TRUE(cone.has_value());
    Bounds pool;
    ASSERT_TRUE(cone->ClipTo(kBoxes[0], pool));
    // The pool is the cone's circle at the road, 6.5 m below: 6.5 tan 55° = 9.3 m across each
    // way, drawn about with an octagon; the box around the whole cone is 13.1 m each way.
    const float poolRadius = 6.5f * std::tan(55.0f * engine::Mathf::Deg2Rad);
    EXPECT_LE(pool.extents.z, poolRadius * 1.1f);
    EXPECT_GE(pool.extents.z, poolRadius * 0.99f);
    const Bounds whole = engine::LightFootprints::Reach(lamp.apex, lamp.axis, lamp.range, lamp.angle);
    EXPECT_LT(pool.extents.z, whole.extents.z * 0.8f);
    // A box it cannot reach, above the lamp's head.
    Bounds none;
    EXPECT_FALSE(cone->ClipTo({{9.6f, 12.0f, 40.0f}, {2.0f, 2.0f, 2.0f}}, none));
}

}  // namespace
