#pragma once
// Components on an animator's object that set inverse-kinematics goals derive from this
// interface as well as from Component. The animator calls them each frame after its clips and
// before it solves the limbs (enabled listeners on its own object, in component order).
namespace engine {

class Animator;

class IKListener {
public:
    virtual ~IKListener() = default;
    virtual void OnInverseKinematics(Animator& animator) = 0;
};

}  // namespace engine
