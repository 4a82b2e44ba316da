/*
 * Pins down the rotation conventions and the scalar helpers that go with them, mostly through
 * tables of inputs and expected results. Vectors are compared component by component, while
 * rotations are compared by the angle between them, because one rotation can have several sets of
 * Euler angles and two quaternions of opposite sign. Angles are in degrees, and the tolerances
 * leave room for float rounding.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Checks each component separately, so a failure shows which axis is off. Callers with more
// rounding behind them pass a wider tolerance.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Euler angles apply about z, then x, then y; y up, z forward, x right (left-handed).
TEST(QuaternionTest, EulerRotatesVectorsInZxyOrder) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // The rows with two angles fix the order. For {90, 90, 0} on right, the turn about x leaves
    // the vector alone and the yaw takes it to (0, 0, -1); with the yaw first it would end at (0,
    // 1, 0).
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},      // yaw right
        {{0, 90, 0}, Vector3::Right(), {0, 0, -1}},
        {{90, 0, 0}, Vector3::Forward(), {0, -1, 0}},            // pitch the nose down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},           // roll
        {{90, 90, 0}, Vector3::Right(), {0, 0, -1}},             // x first, then y
        {{90, 90, 0}, Vector3::Forward(), {0, -1, 0}},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},          // z first, then y
        {{90, 0, 90}, Vector3::Right(), {0, 0, 1}},              // z first, then x
        {{0, 180, 0}, Vector3::Forward(), {0, 0, -1}},
        {{0, -90, 0}, Vector3::Forward(), {-1, 0, 0}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE("euler " + Str(tc.euler) + " on " + Str(tc.in));
        ExpectNear(Quaternion::Euler(tc.euler) * tc.in, tc.out);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 expected;  // each in [0, 360)
    };
    // Every x here lies strictly between -90 and 90, where the angles are unique up to full turns,
    // so they can be compared directly. Negative angles come back wrapped: -30 as 330, -85 as 275.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 45, 60}, {30, 45, 60}},     {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 0}, {10, 10, 0}},    {{0, 180, 0}, {0, 180, 0}},       {{80, 200, 300}, {80, 200, 300}},
        {{-85, 5, 175}, {275, 5, 175}}, {{45, 0, 0}, {45, 0, 0}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(Str(tc.in));
        const Quaternion q = Quaternion::Euler(tc.in);
        ExpectNear(q.EulerAngles(), tc.expected, 2e-3f);
        // Rebuilding the rotation from the angles read back checks the pair of conversions without
        // relying on the expected column.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 0.05f);
    }
}

TEST(QuaternionTest, EulerAnglesAtAndNearGimbalLockStillDescribeTheSameRotation) {
    // At x = 90 or -90 the y and z turns act about the same line, so many pairs of y and z give
    // one rotation. The angles may therefore come back different from the input, and only the
    // rebuilt rotation is compared. The rows just short of 90 cover the region where precision is
    // poorest.
    const std::vector<Vector3> cases = {{90, 30, 0},     {90, 30, 40},      {-90, 10, 20},    {90, 0, 75},
                                        {89.9f, 20, 30}, {-89.95f, 100, 10}, {89.5f, 45, 60}, {88, 10, 350}};
    for (const auto& e : cases) {
        SCOPED_TRACE(Str(e));
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.EulerAngles();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f) << Str(back);
        for (float c : {back.x, back.y, back.z}) {
            EXPECT_GE(c, 0.0f);
            // The bound is strict: a tiny negative angle wrapped by adding 360 can round to
            // exactly 360 in a float, and that would fail here.
            EXPECT_LT(c, 360.0f);
        }
    }
}

// Both rotations mix all three axes, so they do not commute and a swapped product would show.
TEST(QuaternionTest, AlgebraTable) {
    const Quaternion a = Quaternion::Euler(20, 40, 60);
    const Quaternion b = Quaternion::Euler(-35, 10, 5);
    // Products compose: (a*b) v == a (b v).
    const Vector3 v{0.3f, -1.2f, 2.5f};
    ExpectNear((a * b) * v, a * (b * v));
    // Inverse undoes.
    ExpectNear(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_LT(Quaternion::Angle(a * Quaternion::Inverse(a), Quaternion::Identity()), 0.05f);
    // Rotations keep lengths.
    EXPECT_NEAR((a * v).Magnitude(), v.Magnitude(), 1e-4f);
    // Angle between rotations about one axis is the difference of the angles.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 90, 0)), 60.0f, 0.05f);
    // As quaternions these have half angles of 175 and 5 degrees, so their dot product is cos 170,
    // which is negative. Unless its sign is ignored, the answer would be 340 instead of 20.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 0.05f);
    // Slerp goes along the shorter arc, at constant speed.
    const Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_LT(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0.05f);
    // The two ends again have a negative dot product. Blending them without flipping one would
    // pass through a yaw of 180 instead of 0.
    const Quaternion across = Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f);
    EXPECT_LT(Quaternion::Angle(across, Quaternion::Identity()), 0.05f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0.0f), a), 0.05f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1.0f), b), 0.05f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 7.0f), b), 0.05f);  // clamped
    // AngleAxis matches Euler about a principal axis.
    EXPECT_LT(Quaternion::Angle(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0)), 0.05f);
    // The axis has length 2, so it must be normalized before use for the result to be a plain turn
    // of -30 about x.
    EXPECT_LT(Quaternion::Angle(Quaternion::AngleAxis(-30, {2, 0, 0}), Quaternion::Euler(-30, 0, 0)), 0.05f);
}

TEST(QuaternionTest, DegenerateInputsGiveTheIdentity) {
    struct Case {
        const char* name;
        Quaternion q;
    };
    const std::vector<Case> cases = {
        {"angle about no axis", Quaternion::AngleAxis(30, Vector3::Zero())},
        {"normalizing zero", Quaternion{0, 0, 0, 0}.Normalized()},
        {"inverting zero", Quaternion::Inverse({0, 0, 0, 0})},
    };
    const Vector3 v{1, 2, 3};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        ExpectNear(tc.q * v, v);
        // The dot product of a quaternion with itself is its squared length, so this also requires
        // the fallback to be of unit length.
        EXPECT_NEAR(Quaternion::Dot(tc.q, tc.q), 1.0f, 1e-6f);
    }
}

TEST(MathfTest, ScalarHelpers) {
    namespace M = engine::Mathf;
    struct AngleCase {
        float from, to, delta;
    };
    // The result is the shortest signed turn, in (-180, 180]. From 350 to 10 the raw difference of
    // -340 becomes 20, and a half turn comes out as +180 even when asked for as -180.
    for (const auto& c : std::vector<AngleCase>{{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                                                {0, -180, 180}, {720, 0, 0}, {-30, 300, -30}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        EXPECT_NEAR(M::DeltaAngle(c.from, c.to), c.delta, 1e-4f);
    }
    EXPECT_FLOAT_EQ(M::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(M::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(M::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(M::InverseLerp(2, 4, 3), 0.5f);
    // With equal ends the fraction would divide by zero; 0 is the agreed answer.
    EXPECT_FLOAT_EQ(M::InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(M::MoveTowards(1, 2, 0.25f), 1.25f);
    // The step of 0.25 is longer than the 0.1 left, so the value stops on the target without
    // passing it.
    EXPECT_FLOAT_EQ(M::MoveTowards(1, 1.1f, 0.25f), 1.1f);
    EXPECT_FLOAT_EQ(M::MoveTowards(1, 0, 0.25f), 0.75f);
    // The sum rounds to the next float above 1, so a plain == would fail here.
    EXPECT_TRUE(M::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(M::Approximately(1.0f, 1.001f));
    EXPECT_EQ(M::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(M::Clamp01(-0.5f), 0);
}

}  // namespace
