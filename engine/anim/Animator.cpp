/*
 * Plays the states of a controller on the transforms below an object. Advance is the frame's entry
 * point: it moves the current state and one fading in, tries transitions, writes the blended pose,
 * lets listeners set limb goals, solves the limbs over that pose and finally calls the events
 * passed. Parameters set in between are read by the next transition check, and triggers are used
 * up there. States and parameters are matched by name hash, while curves and limbs find their
 * transforms by path. A controller has to be set before its parameters, since setting one rebuilds
 * them all.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimModule.h"
#include "engine/anim/IKListener.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Shortest state length there is, so that normalised times stay numbers.
constexpr float kMinLength = 1e-4f;
// Loops of a looping state whose events one frame calls at most (a very short looping clip
// in a very long frame).
constexpr int kMaxEventLoopsPerFrame = 1000;

// The pose gathered for one transform before anything is written. The flags record which channels
// had keys, so the others are left untouched on the object.
struct Sample {
    Transform* target;
    bool hasPosition = false, hasRotation = false, hasScale = false;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// A new entry starts from the transform's present pose, so an object moved by the incoming state
// alone fades in from where it stands. The reference holds until the next call, which may grow the
// vector.
Sample& SampleFor(std::vector<Sample>& samples, Transform* t) {
    for (Sample& s : samples)
        if (s.target == t) return s;
    samples.push_back({t, false, false, false, t->localPosition(), t->localRotation(), t->localScale()});
    return samples.back();
}

// Path of child names from `root` down to `t`; false when t is not under root.
bool PathFrom(const Transform& root, const Transform* t, std::string& out) {
    // Collected from the bone upwards, then read backwards to give the path from the top. The root
    // itself yields an empty path and true.
    std::vector<const Transform*> chain;
    for (; t != nullptr && t != &root; t = t->parent()) chain.push_back(t);
    if (t == nullptr) return false;
    out.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->gameObject()->name();
    }
    return true;
}

}  // namespace

Animator::Animator() { detail::RegisterAnimator(this); }

// Copies the setup and parameter values but not the playback, which starts again in the first
// state. Bound bones are not copied either, as they belong to the other object; the copy finds its
// own through the paths.
Animator::Animator(const Animator& other) : Component(other), speed(other.speed), updateMode(other.updateMode) {
    // Has to come before the parameters are copied, because it resets them to the controller's
    // defaults.
    SetController(other.controller_);
    parameters_ = other.parameters_;
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) limbs_[i].paths[k] = other.limbs_[i].paths[k];
        limbs_[i].goal = other.limbs_[i].goal;
    }
    detail::RegisterAnimator(this);
}

Animator::~Animator() { detail::UnregisterAnimator(this); }

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast makes bytes above 127 hash alike whether plain char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Drops everything derived from the old controller, including found bones and warnings already
// given. Hashes are stored in the order of the controller's states, so one index serves both
// lists.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    stateHashes_.clear();
    parameters_.clear();
    warned_.clear();
    bindings_.clear();
    for (Limb& limb : limbs_)
        for (Ref<Transform>& bone : limb.bound) bone.Reset();
    current_ = {};
    fading_ = false;
    if (!controller_) return;
    for (const AnimatorState& s : controller_->states) stateHashes_.push_back(StringToHash(s.name));
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    if (!controller_->states.empty()) current_.state = 0;
}

// --- parameters ---------------------------------------------------------------------------------

void Animator::Warn(int id, const char* what) {
    // One warning per id until the controller changes, so a setter called every frame does not
    // flood the log.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    Log::Warning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': no " + what +
                 " parameter with id " + std::to_string(id));
}

// The type has to match as well: asking for a float by the id of a bool finds nothing. Getters
// then return false or zero without a warning, while setters warn.
const Animator::Parameter* Animator::Find(int id, AnimatorParameterType type) const {
    for (const Parameter& p : parameters_)
        if (p.id == id && p.type == type) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Find(int id, AnimatorParameterType type, bool warn) {
    auto* p = const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(id, type));
    if (p == nullptr && warn) {
        // Indexed by the enum's value, so the names must follow the order of
        // AnimatorParameterType.
        static const char* names[] = {"float", "int", "bool", "trigger"};
        Warn(id, names[static_cast<int>(type)]);
    }
    return p;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id, AnimatorParameterType::Bool, true)) p->b = value;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Find(id, AnimatorParameterType::Float, true)) p->f = value;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Find(id, AnimatorParameterType::Int, true)) p->i = value;
}
// Stays set until a transition with a condition on it is taken, or until ResetTrigger.
void Animator::SetTrigger(int id) {
    if (Parameter* p = Find(id, AnimatorParameterType::Trigger, true)) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Find(id, AnimatorParameterType::Trigger, true)) p->b = false;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id, AnimatorParameterType::Bool);
    return p != nullptr && p->b;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id, AnimatorParameterType::Float);
    return p != nullptr ? p->f : 0.0f;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id, AnimatorParameterType::Int);
    return p != nullptr ? p->i : 0;
}

// --- states -------------------------------------------------------------------------------------

int Animator::FindState(int hash) const {
    auto it = std::find(stateHashes_.begin(), stateHashes_.end(), hash);
    return it == stateHashes_.end() ? -1 : static_cast<int>(it - stateHashes_.begin());
}

// A clip's length takes precedence over the state's own. The result is always positive and finite,
// so callers may divide by it: a length of 0 becomes 0.0001, and an infinite one or NaN becomes 1.
float Animator::StateLength(int state) const {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    const float length = s.clip ? s.clip->length : s.length;
    return std::isfinite(length) ? std::max(length, kMinLength) : 1.0f;
}

// The normalised time is not wrapped: 2.5 seconds into a one-second clip reads 2.5, two loops and
// a half. During a fade this still describes the outgoing state.
Animator::StateInfo Animator::GetCurrentStateInfo() const {
    StateInfo info;
    if (!controller_ || current_.state < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
    info.nameHash = stateHashes_[static_cast<std::size_t>(current_.state)];
    info.length = StateLength(current_.state);
    info.normalizedTime = current_.time / info.length;
    info.loop = s.clip != nullptr && s.clip->loop;
    return info;
}

void Animator::Play(int stateHash, float normalizedTime) {
    const int state = controller_ ? FindState(stateHash) : -1;
    if (state < 0) {
        Log::Warning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                     "': no state with id " + std::to_string(stateHash));
        return;
    }
    // The start is a fraction of the state's length: 0.5 in a two-second state starts at 1 second.
    // The last field marks the layer as fresh, so an event exactly at the start is called too. Any
    // running fade is dropped.
    current_ = {state, (std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * StateLength(state), true};
    fading_ = false;
}

// All conditions must hold, so an empty list passes, while a condition on an unknown parameter
// fails the whole transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int id = StringToHash(c.parameter);
        const Parameter* p = nullptr;
        for (const Parameter& q : parameters_)
            if (q.id == id) p = &q;
        if (p == nullptr) return false;
        // Integers are compared as floats, which is exact up to 16777216. If and IfNot read the
        // flag shared by bools and triggers instead.
        const float value = p->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: holds = p->b; break;
            case AnimatorCondition::Mode::IfNot: holds = !p->b; break;
            case AnimatorCondition::Mode::Greater: holds = value > c.threshold; break;
            case AnimatorCondition::Mode::Less: holds = value < c.threshold; break;
            case AnimatorCondition::Mode::Equals: holds = value == c.threshold; break;
            case AnimatorCondition::Mode::NotEqual: holds = value != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Both times are in state lengths. With exit time 0.75, a looping step from 1.70 to 1.80 goes from
// floor(0.95) = 0 to floor(1.05) = 1 and passes; the step to 1.90 does not. So in a loop the
// conditions must hold in the very frame of the crossing, whereas a state that does not loop stays
// eligible once past the point.
bool Animator::ExitTimeReached(const AnimatorTransition& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
    const bool loop = s.clip != nullptr && s.clip->loop;
    if (!loop) return after >= t.exitTime;
    // A looping state passes its exit point once per loop.
    return std::floor(before - t.exitTime) < std::floor(after - t.exitTime);
}

// Triggers are cleared here, not when conditions are tested, so one survives a transition that was
// refused for another reason. With a duration the old state plays on under the new one; without,
// it is replaced at once.
void Animator::Take(const AnimatorTransition& t, int target) {
    for (const AnimatorCondition& c : t.conditions) {
        const int id = StringToHash(c.parameter);
        for (Parameter& p : parameters_)
            if (p.id == id && p.type == AnimatorParameterType::Trigger) p.b = false;  // used up
    }
    if (t.duration > 0.0f) {
        next_ = {target, 0.0f, true};
        fading_ = true;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = t.duration;
    } else {
        current_ = {target, 0.0f, true};
        fading_ = false;
    }
}

// Transitions from any state go first, then the state's own, each in listed order. The first that
// qualifies wins, so at most one is taken per call.
void Animator::TryTransitions(float before, float after) {
    const AnimatorState& state = controller_->states[static_cast<std::size_t>(current_.state)];
    auto attempt = [&](const AnimatorTransition& t, bool fromAny) {
        const int target = FindState(StringToHash(t.to));
        // Without the check on self, an any-state transition whose condition stays true would
        // restart its own target again and again.
        if (target < 0 || (fromAny && target == current_.state && !t.canTransitionToSelf)) return false;
        if (!ConditionsHold(t) || !ExitTimeReached(t, before, after)) return false;
        Take(t, target);
        return true;
    };
    for (const AnimatorTransition& t : controller_->anyStateTransitions)
        if (attempt(t, true)) return;
    for (const AnimatorTransition& t : state.transitions)
        if (attempt(t, false)) return;
}

// --- a frame ------------------------------------------------------------------------------------

Transform* Animator::Bind(const std::string& path) {
    // A cached transform is used while it still exists. Failed or lost lookups are searched for
    // again, so a child added later is picked up.
    auto it = bindings_.find(path);
    if (it != bindings_.end() && it->second) return it->second.Get();
    Transform* t = &transform();
    std::size_t start = 0;
    while (t != nullptr && start < path.size()) {
        // The minimum turns "not found" into the end of the path. For "Grip/Lever" the pieces are
        // 0 to 4 and 5 to 10; start then becomes 11 and ends the loop.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        t = t->Find(std::string_view(path).substr(start, slash - start));
        start = slash + 1;
    }
    bindings_[path] = t;
    return t;
}

void Animator::ApplyPose() {
    std::vector<Sample> samples;
    auto sampleState = [&](const Layer& layer, float weight) {
        const AnimatorState& s = controller_->states[static_cast<std::size_t>(layer.state)];
        if (!s.clip) return;
        const float length = StateLength(layer.state);
        // Looping clips wrap the time, others hold their first or last pose.
        const float at = s.clip->loop ? Mathf::Repeat(layer.time, length) : std::clamp(layer.time, 0.0f, length);
        for (const AnimationClip::Curve& curve : s.clip->curves) {
            Transform* t = Bind(curve.path);
            if (t == nullptr) continue;
            Sample& out = SampleFor(samples, t);
            if (!curve.position.empty()) {
                // The current state comes with weight 1 and replaces the starting value; the
                // incoming one is then blended over it. At 0.1 s of a 0.4 s fade the weight is
                // 0.25, so positions 0 and 2 give 0.5.
                out.position = Vector3::Lerp(out.position, AnimationClip::Sample(curve.position, at), weight);
                out.hasPosition = true;
            }
            if (!curve.rotation.empty()) {
                out.rotation = Quaternion::Slerp(out.rotation, AnimationClip::Sample(curve.rotation, at), weight);
                out.hasRotation = true;
            }
            if (!curve.scale.empty()) {
                out.scale = Vector3::Lerp(out.scale, AnimationClip::Sample(curve.scale, at), weight);
                out.hasScale = true;
            }
        }
    };
    sampleState(current_, 1.0f);
    // Take starts a fade only with a positive duration, so this never divides by zero.
    if (fading_) sampleState(next_, Mathf::Clamp01(fadeElapsed_ / fadeDuration_));
    for (const Sample& s : samples) {
        if (s.hasPosition) s.target->SetLocalPosition(s.position);
        if (s.hasRotation) s.target->SetLocalRotation(s.rotation);
        if (s.hasScale) s.target->SetLocalScale(s.scale);
    }
}

void Animator::AdvanceLayer(Layer& layer, float step) {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(layer.state)];
    const float from = layer.time;
    layer.time += step * s.speed;
    const float to = layer.time;
    // A layer that stands still or runs backwards calls no events. It also stays fresh, so an
    // event at its start waits for the first forward step.
    if (!(to > from)) return;
    // Steps cover the times after `from` up to and including `to`, so an event on a frame boundary
    // is called once, not twice. The first step includes its start as well, or an event at time 0
    // would be missed.
    const bool inclusive = layer.fresh;
    layer.fresh = false;
    if (!s.clip || s.clip->events.empty()) return;
    const float length = StateLength(layer.state);
    const std::size_t first = due_.size();
    auto note = [&](float at, const AnimationClip::Event& e) {
        if ((inclusive ? at >= from : at > from) && at <= to) due_.push_back({at, e.function});
    };
    if (s.clip->loop) {
        // Every loop touched by the step is visited. From 1.9 to 2.2 in a one-second clip these
        // are loops 1 and 2, so an event at 0.1 is tested at 1.1 and 2.1, and the second is due.
        const double firstLoop = std::floor(static_cast<double>(from) / length);
        const double lastLoop = std::min(std::floor(static_cast<double>(to) / length), firstLoop + kMaxEventLoopsPerFrame);
        for (double k = firstLoop; k <= lastLoop; k += 1.0)
            for (const AnimationClip::Event& e : s.clip->events) {
                // An event at the very end of a loop is the start of the next one.
                if (!(e.time >= 0.0f) || e.time >= length) continue;
                note(static_cast<float>(k * length) + e.time, e);
            }
    } else {
        // Here an event exactly at the end does count, since no next loop would call it.
        for (const AnimationClip::Event& e : s.clip->events)
            if (e.time >= 0.0f && e.time <= length) note(e.time, e);
    }
    // Sorts just the events this layer added, because times of two layers are not comparable. In a
    // fade the outgoing state's events therefore come first, and events at equal times keep the
    // clip's order.
    std::stable_sort(due_.begin() + static_cast<std::ptrdiff_t>(first), due_.end(),
                     [](const DueEvent& a, const DueEvent& b) { return a.time < b.time; });
}

void Animator::CallEvents() {
    if (due_.empty()) return;
    // Handlers may play, set or advance this animator: the calls of this frame are taken out first.
    std::vector<DueEvent> calls;
    calls.swap(due_);
    for (const DueEvent& e : calls) Messages::Send(gameObject(), e.function);
}

void Animator::Advance(float dt) {
    // A bad time step counts as zero; the pose, listeners and limbs still run for the frame.
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float step = dt * (std::isfinite(speed) ? speed : 0.0f);
    if (controller_ && current_.state >= 0) {
        const float lengthBefore = StateLength(current_.state);
        const float before = current_.time / lengthBefore;
        AdvanceLayer(current_, step);
        float after = current_.time / lengthBefore;
        bool settled = true;
        if (fading_) {
            AdvanceLayer(next_, step);
            // The fade runs on the animator's scaled time, so speed 0 halts it together with the
            // states.
            fadeElapsed_ += step;
            if (fadeElapsed_ >= fadeDuration_) {
                // The incoming layer keeps the time it has already played, so its motion goes on
                // without a jump.
                current_ = next_;
                fading_ = false;
            }
            settled = false;  // no new transition in the frame a fade runs or ends
        }
        if (settled) TryTransitions(before, after);
        ApplyPose();
    }
    // The order matters: listeners see this frame's pose, limbs are solved with the goals they
    // just set, and event handlers find the finished result. All of this happens without a
    // controller too.
    RunIKListeners();
    SolveLimbs();
    CallEvents();
}

// --- inverse kinematics -------------------------------------------------------------------------

void Animator::SetLimb(IKGoal goal, std::string upper, std::string middle, std::string end) {
    Limb& limb = limbs_[static_cast<int>(goal)];
    limb.paths[0] = std::move(upper);
    limb.paths[1] = std::move(middle);
    limb.paths[2] = std::move(end);
    // Bones and saved rotations belong to the old paths; keeping them would put old rotations onto
    // the new bones.
    for (Ref<Transform>& bone : limb.bound) bone.Reset();
    limb.solvedOnce = false;
}

// Stores paths, not the transforms, so copies of the animator can find their own bones. All three
// are checked before anything changes, so a failure leaves the limb as it was.
bool Animator::SetLimb(IKGoal goal, const Transform* upper, const Transform* middle, const Transform* end) {
    std::string paths[3];
    const Transform* bones[3] = {upper, middle, end};
    for (int k = 0; k < 3; ++k) {
        if (bones[k] == nullptr || !PathFrom(transform(), bones[k], paths[k])) {
            Log::Warning("Animator on '" + gameObject()->name() + "': a limb bone is not under it");
            return false;
        }
    }
    SetLimb(goal, paths[0], paths[1], paths[2]);
    return true;
}

void Animator::SetIKPosition(IKGoal goal, const Vector3& position) { limbs_[static_cast<int>(goal)].goal.position = position; }
void Animator::SetIKRotation(IKGoal goal, const Quaternion& rotation) {
    limbs_[static_cast<int>(goal)].goal.rotation = rotation;
}
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    limbs_[static_cast<int>(goal)].goal.positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    limbs_[static_cast<int>(goal)].goal.rotationWeight = Mathf::Clamp01(weight);
}
// Hints index the same limbs as goals, so the values of IKHint and IKGoal have to correspond.
void Animator::SetIKHintPosition(IKHint hint, const Vector3& position) { limbs_[static_cast<int>(hint)].goal.hint = position; }
void Animator::SetIKHintPositionWeight(IKHint hint, float weight) {
    limbs_[static_cast<int>(hint)].goal.hintWeight = Mathf::Clamp01(weight);
}

void Animator::RunIKListeners() {
    // Components are searched again only after the object structure has changed; other frames
    // reuse the list.
    if (listenersEpoch_ != Object::StructureEpoch()) {
        listenersEpoch_ = Object::StructureEpoch();
        listeners_.clear();
        for (const auto& c : gameObject()->components())
            if (dynamic_cast<IKListener*>(c.get()) != nullptr) listeners_.emplace_back(c.get());
    }
    // By index: a listener that adds or removes components has the list looked up again next
    // time, and one that runs this animator from its callback cannot leave a dangling iterator.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        Component* c = listeners_[i].Get();
        if (c == nullptr || c->isDestroyRequested() || !c->isActiveAndEnabled()) continue;
        try {
            // An exception is logged and goes no further, so the remaining listeners and the limbs
            // still get their turn.
            dynamic_cast<IKListener*>(c)->OnInverseKinematics(*this);
        } catch (const std::exception& e) {
            Log::Exception("OnInverseKinematics on '" + gameObject()->name() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception("OnInverseKinematics on '" + gameObject()->name() + "' threw an unknown exception");
        }
    }
}

void Animator::SolveLimbs() {
    for (Limb& limb : limbs_) {
        // An empty path for the end bone marks a limb that was never set up.
        if (limb.paths[2].empty()) continue;
        Transform* bones[3];
        for (int k = 0; k < 3; ++k) {
            bones[k] = limb.bound[k].Get();
            if (bones[k] == nullptr) limb.bound[k] = bones[k] = Bind(limb.paths[k]);
        }
        if (bones[0] == nullptr || bones[1] == nullptr || bones[2] == nullptr) continue;
        // The solver writes to the same rotations the clips do. Without going back first, a bone
        // that no clip moves would be solved on top of last frame's result, and the bend would
        // build up.
        for (int k = 0; k < 3; ++k) {
            // Untouched since the last solve (no clip moves it): back to the pose before it.
            if (limb.solvedOnce && bones[k]->localRotation() == limb.solved[k]) bones[k]->SetLocalRotation(limb.animated[k]);
            limb.animated[k] = bones[k]->localRotation();
        }
        // With both weights at zero the bones are already back in their animated pose, and
        // clearing the flag stops a later frame from restoring an outdated one.
        if (!(limb.goal.positionWeight > 0.0f) && !(limb.goal.rotationWeight > 0.0f)) {
            limb.solvedOnce = false;
            continue;
        }
        TwoBoneIK::Solve(*bones[0], *bones[1], *bones[2], limb.goal);
        // Read back from the bones rather than taken from the solver, so the equality test in the
        // next frame compares the values actually stored.
        for (int k = 0; k < 3; ++k) limb.solved[k] = bones[k]->localRotation();
        limb.solvedOnce = true;
    }
}

}  // namespace engine
