#pragma once
// Plays an AnimatorController on an object: parameters addressed by hashed ids
// (StringToHash), the current state and its time, transitions with cross-fades, and the clips'
// keyframes written to the local transforms of the objects under it. After the clips, the
// inverse-kinematics pass: listeners on the object (IKListener) set goals, then each limb with
// a goal is solved (TwoBoneIK). The animation module runs every enabled animator on an active
// object once a frame, after Update and the timed sequences, by the frame's game time, or by
// its real time in the UnscaledTime update mode (so it plays on while the time scale is 0); a
// disabled animator holds its pose.
//
// An animator has one layer, layer 0: the current state is that layer's state.
//
// Events: each clip event whose time the state passes in a frame is called once, by its name,
// on the animator's object (Messages), after that frame's pose; one long frame that passes
// several calls each once, in time order, and a looping state calls its events again on every
// loop. A state entered at a time (its start, or where Play put it) also calls the events at
// exactly that time. Events are called only while time runs forward.
//
// Triggers and the state's length: setting a trigger only marks the parameter. Transitions are
// taken when the animator next runs (in the animation phase of the frame, after Update and the
// timed sequences), so GetCurrentStateInfo() read right after SetTrigger, in the same frame,
// still describes the state that was playing before the trigger (its length included); the
// state the trigger leads to is current from that frame's animation phase on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

enum class IKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
// The middle joint of each goal's limb, in the same order.
enum class IKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

class Animator : public Component {
public:
    Animator();
    // Copies the controller, speed, parameter values and limbs; the copy starts from the first state.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    // A stable id for a parameter or state name.
    static int StringToHash(std::string_view name);

    // Starts the controller from its first state with the parameters' defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    float speed = 1.0f;
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;

    // Parameters. An id the controller does not have, or of another type, is refused with one
    // warning per id; reads of it give the type's zero.
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    // A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool GetBool(int id) const;
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    // The state playing on layer 0 now.
    struct StateInfo {
        int nameHash = 0;
        float length = 0.0f;          // seconds
        float normalizedTime = 0.0f;  // played share of the length; goes past 1 (loops counted)
        bool loop = false;
        bool IsName(std::string_view name) const { return nameHash == StringToHash(name); }
    };
    StateInfo GetCurrentStateInfo() const;
    bool IsInTransition() const { return fading_; }
    // Jumps to a state (no cross-fade); an unknown state is refused with a warning.
    void Play(int stateHash, float normalizedTime = 0.0f);
    void Play(std::string_view state, float normalizedTime = 0.0f) { Play(StringToHash(state), normalizedTime); }

    // Inverse kinematics. A limb is three objects under this one, named by their paths from it
    // (as clips name theirs); a goal without a limb does nothing. Goals keep their values from
    // frame to frame until changed.
    void SetLimb(IKGoal goal, std::string upper, std::string middle, std::string end);
    // The same from the transforms themselves; refused (with a warning) when one is not under
    // this object.
    bool SetLimb(IKGoal goal, const Transform* upper, const Transform* middle, const Transform* end);
    void SetIKPosition(IKGoal goal, const Vector3& position);
    void SetIKRotation(IKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    void SetIKHintPosition(IKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(IKHint hint, float weight);
    const TwoBoneIK::Goal& ikGoal(IKGoal goal) const { return limbs_[static_cast<int>(goal)].goal; }

    // One frame of dt seconds (the animation module calls this).
    void Advance(float dt);

private:
    struct Parameter {
        int id;
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int state = -1;
        float time = 0.0f;
        // Entered at `time` and not advanced since: events at exactly that time are still due.
        bool fresh = true;
    };
    struct Limb {
        std::string paths[3];
        TwoBoneIK::Goal goal;
        // The pose the clips left and the pose the solver made, so that a limb no clip moves
        // is solved from the same pose every frame instead of from last frame's answer.
        Quaternion animated[3];
        Quaternion solved[3];
        bool solvedOnce = false;
        // The bones the paths were bound to, so that a frame does not look the paths up again
        // (dropped with the bindings; one that is gone is bound again).
        Ref<Transform> bound[3];
    };

    Parameter* Find(int id, AnimatorParameterType type, bool warn);
    const Parameter* Find(int id, AnimatorParameterType type) const;
    void Warn(int id, const char* what);
    int FindState(int hash) const;
    float StateLength(int state) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, float before, float after) const;
    void Take(const AnimatorTransition& t, int target);
    void TryTransitions(float before, float after);
    // Advances a layer by `step` seconds of its state and notes the events it passes.
    void AdvanceLayer(Layer& layer, float step);
    void CallEvents();
    void ApplyPose();
    Transform* Bind(const std::string& path);
    void RunIKListeners();
    void SolveLimbs();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> stateHashes_;
    std::vector<Parameter> parameters_;
    std::vector<int> warned_;
    Layer current_;
    Layer next_;
    bool fading_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::unordered_map<std::string, Ref<Transform>> bindings_;
    // Events passed this frame, by time, called once the frame's pose is in place.
    struct DueEvent {
        float time;  // into the state, for their order
        std::string function;
    };
    std::vector<DueEvent> due_;
    Limb limbs_[4];
    // The object's inverse-kinematics listeners, found again when the structure stamp moves.
    std::vector<Ref<Component>> listeners_;
    std::uint64_t listenersEpoch_ = 0;  // 0: not looked up yet (the stamp starts above it)
};

}  // namespace engine
