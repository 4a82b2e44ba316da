#pragma once
// A clip: keyframed local transforms of objects under the animated one (a hand's fingers, a
// bike's levers), each found by its path of child names from the animator's object ("Lever",
// "Grip/Lever"; an empty path is the animator's own object). Between keys values are
// interpolated linearly (rotations along the shortest arc); before the first key and after the
// last they hold.
//
// Events are named calls at times of the clip: when the animator playing the clip passes an
// event's time, the handler of that name is called on the animator's object (Messages).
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

    struct Event {
        float time = 0.0f;  // seconds into the clip, 0..length
        std::string function;
    };

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = true;
    std::vector<Curve> curves;
    std::vector<Event> events;  // in any order

    // Keys must be in time order; these sample a channel at a time within the clip.
    static Vector3 Sample(const std::vector<VectorKey>& keys, float time);
    static Quaternion Sample(const std::vector<RotationKey>& keys, float time);
};

}  // namespace engine
