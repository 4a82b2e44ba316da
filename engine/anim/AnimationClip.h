#pragma once
// A clip: keyframed local transforms of objects under the animated one (a hand's fingers, a
// bike's levers), each found by its path of child names from the animator's object ("Lever",
// "Grip/Lever"; an empty path is the animator's own object). Between keys values are
// interpolated linearly (rotations along the shortest arc); before the first key and after the
// last they hold.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationClip {
public:
    struct VectorKey {
        float time;
        Vector3 value;
    };
    struct RotationKey {
        float time;
        Quaternion value;
    };
    // What a clip does to one object. A curve with no keys for a channel leaves that channel.
    struct Curve {
        std::string path;
        std::vector<VectorKey> position;
        std::vector<RotationKey> rotation;
        std::vector<VectorKey> scale;
    };

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<Curve> curves;

    // Keys must be in time order; these sample a channel at a time within the clip.
    static Vector3 Sample(const std::vector<VectorKey>& keys, float time);
    static Quaternion Sample(const std::vector<RotationKey>& keys, float time);
};

}  // namespace engine
