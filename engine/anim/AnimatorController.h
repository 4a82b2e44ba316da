#pragma once
// The state machine an Animator plays: parameters with their defaults, states with their clips,
// and transitions between states on parameter conditions and exit times. Shared (read-only)
// between the animators that play it, as a template is.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    // If / IfNot test a bool (or a trigger being set); the rest compare a float or int with the
    // threshold.
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // With an exit time the transition waits until the state has played that share of its length
    // (for a looping state: each time it passes that point).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds of cross-fade; 0 switches at once
    // Only for transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then lasts `length`
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    // The first state is where an animator starts.
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, whatever the state.
    std::vector<AnimatorTransition> anyStateTransitions;
};

}  // namespace engine
