/*
 * Keeps a component's flags, identity and lifecycle state, and passes the rest on: enable changes
 * and idle phases to Lifecycle, timed sequences to RoutineScheduler. Bind, SetEnabled,
 * MarkDestroyRequested and Retire each store their change first and then call
 * Object::NoteStructureChanged, so code that reacts to it reads the new values.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Object::NoteStructureChanged();
    OnStructureChanged();
    // An unattached component only stores the flag and notes the change; there is no object whose
    // activity could call for callbacks.
    if (object_) detail::Lifecycle::Get().OnEnabledChanged(this);
}

void Component::MarkDestroyRequested(detail::RuntimeKey) {
    // Only the mark changes here: isActiveAndEnabled turns false at once, while state_ and
    // enabled_ stay as they are.
    destroyRequested_ = true;
    Object::NoteStructureChanged();
    OnStructureChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyRequested_;
}

const std::string& Component::typeName() const {
    // The name is returned by reference, so the fallback has to outlive the call.
    static const std::string unknown;
    return type_ ? type_->name : unknown;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return detail::RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) detail::RoutineScheduler::Get().Stop(this, handle);
}

void Component::StopAllRoutines() { detail::RoutineScheduler::Get().StopAll(this); }

int Component::RunningRoutineCount() const { return detail::RoutineScheduler::Get().RunningCount(this); }

// These base versions run where a type has no override, or where an override calls them; such a
// call would report the phase as idle too.
void Component::FixedUpdate() { detail::Lifecycle::Get().NoteIdleCallback(*this, Callback::FixedUpdate); }
void Component::Update() { detail::Lifecycle::Get().NoteIdleCallback(*this, Callback::Update); }
void Component::LateUpdate() { detail::Lifecycle::Get().NoteIdleCallback(*this, Callback::LateUpdate); }

void Component::Invoke(Callback callback, detail::RuntimeKey) {
    switch (callback) {
        case Callback::Awake: Awake(); break;
        case Callback::OnEnable: OnEnable(); break;
        case Callback::Start: Start(); break;
        case Callback::FixedUpdate: FixedUpdate(); break;
        case Callback::Update: Update(); break;
        case Callback::LateUpdate: LateUpdate(); break;
        case Callback::OnDisable: OnDisable(); break;
        case Callback::OnDestroy: OnDestroy(); break;
        case Callback::OnApplicationPause: OnApplicationPause(true); break;
        case Callback::OnApplicationResume: OnApplicationPause(false); break;
    }
}

void Component::Bind(Object* owner, const detail::ComponentType& type, std::uint64_t serial, detail::RuntimeKey) {
    object_ = owner;
    // Only the address is kept, so `type` must outlive the component.
    type_ = &type;
    serial_ = serial;
    Object::NoteStructureChanged();
}

void Component::Retire(detail::RuntimeKey) {
    state_ = LifecycleState::Dead;
    MarkDead();
    Object::NoteStructureChanged();
}

}  // namespace engine
