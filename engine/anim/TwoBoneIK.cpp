/*
 * Solves a three-joint limb in world space by turning its bones. Solve blends the goal with the
 * current pose, places the middle joint by triangle geometry, turns the upper bone, then the
 * middle one, and sets the end's rotation last, because each turn carries the bones below it.
 */
#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
Vector3 Perpendicular(const Vector3& v, const Vector3& axis) { return v - axis * Vector3::Dot(v, axis); }

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void TwoBoneIK::Solve(Transform& upper, Transform& middle, Transform& end, const Goal& goal) {
    const float positionWeight = Mathf::Clamp01(goal.positionWeight);
    const float rotationWeight = Mathf::Clamp01(goal.rotationWeight);
    // Negated comparisons also count a NaN weight as no weight.
    if (!(positionWeight > 0.0f) && !(rotationWeight > 0.0f)) return;
    // A non-finite position or hint skips the whole limb, its rotation included, even when that
    // value's weight is zero.
    if (!Finite(goal.position) || !Finite(goal.hint)) return;
    // Taken before the bones above turn, since they would carry this rotation with them.
    const Quaternion animatedEnd = end.rotation();

    if (positionWeight > 0.0f) {
        const Vector3 a = upper.position();
        const Vector3 b = middle.position();
        const Vector3 c = end.position();
        const float lenA = Vector3::Distance(a, b);
        const float lenB = Vector3::Distance(b, c);
        const Vector3 target = Vector3::LerpUnclamped(c, goal.position, positionWeight);
        const Vector3 toTarget = target - a;
        const float distance = toTarget.Magnitude();
        // The tolerance scales with the limb. A degenerate limb or a target on the root skips the
        // position step, but the rotation below still applies.
        const float eps = 1e-5f * (lenA + lenB);
        if (lenA > eps && lenB > eps && distance > eps) {
            const Vector3 dir = toTarget / distance;
            // Within reach: between fully folded and fully stretched.
            const float reach = std::clamp(distance, std::fabs(lenA - lenB) + eps, lenA + lenB);
            // The side to bend to: as the limb is bent now, turned towards the hint.
            Vector3 bend = Perpendicular(b - a, dir).Normalized();
            const float hintWeight = Mathf::Clamp01(goal.hintWeight);
            if (hintWeight > 0.0f) {
                const Vector3 towardsHint = Perpendicular(goal.hint - a, dir).Normalized();
                if (towardsHint.SqrMagnitude() > 0.0f) bend = Vector3::Lerp(bend, towardsHint, hintWeight).Normalized();
            }
            // No side is left when the limb already lies along dir. Up serves unless dir is nearly
            // vertical, where its perpendicular part would almost vanish.
            if (bend.SqrMagnitude() == 0.0f) {
                bend = Perpendicular(std::fabs(dir.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), dir).Normalized();
            }
            // The elbow where both bones keep their lengths.
            const float along = (lenA * lenA - lenB * lenB + reach * reach) / (2.0f * reach);
            // With both bones 1 long and reach 1, along is 0.5 and out about 0.866. At full
            // stretch rounding can push the difference below zero, hence the max.
            const float out = std::sqrt(std::max(lenA * lenA - along * along, 0.0f));
            const Vector3 elbow = a + dir * along + bend * out;
            upper.SetRotation((Quaternion::FromToRotation(b - a, elbow - a) * upper.rotation()).Normalized());
            const Vector3 hand = a + dir * reach;
            // Read again because turning the upper bone has moved both joints.
            const Vector3 bNow = middle.position();
            const Vector3 cNow = end.position();
            middle.SetRotation((Quaternion::FromToRotation(cNow - bNow, hand - bNow) * middle.rotation()).Normalized());
        }
    }
    if (rotationWeight > 0.0f) end.SetRotation(Quaternion::Slerp(animatedEnd, goal.rotation, rotationWeight));
}

}  // namespace engine
