/*
 * Samples one channel of a clip at a given time, by finding the two keys around it and blending
 * between them. Both overloads share one search and differ in the blend and in the value for no
 * keys: zero vector or identity rotation.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
// Index of the last key at or before `time` (keys not empty, time within their span).
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // Finds the first key later than the time and steps back one. With keys at 0, 0.5 and 1, time
    // 0.5 gives index 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<std::size_t>(it - keys.begin()) - 1;
}

template <class Value, class Key, class Blend>
Value SampleKeys(const std::vector<Key>& keys, float time, Blend blend) {
    // The negated comparison also sends a NaN time to the first key, before the search.
    if (keys.size() == 1 || !(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const std::size_t i = KeyBefore(keys, time);
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float span = b.time - a.time;
    return span > 0.0f ? blend(a.value, b.value, (time - a.time) / span) : b.value;
}
}  // namespace

Vector3 AnimationClip::Sample(const std::vector<VectorKey>& keys, float time) {
    if (keys.empty()) return {};
    return SampleKeys<Vector3>(keys, time, [](const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); });
}

Quaternion AnimationClip::Sample(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return Quaternion::Identity();
    return SampleKeys<Quaternion>(keys, time,
                      [](const Quaternion& a, const Quaternion& b, float t) { return Quaternion::Slerp(a, b, t); });
}

}  // namespace engine
