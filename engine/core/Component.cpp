#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (object_) detail::Runtime::Get().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy() && !destroyRequested_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return detail::Runtime::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) detail::Runtime::Get().StopRoutine(this, handle);
}

void Component::StopAllRoutines() { detail::Runtime::Get().StopAllRoutines(this); }

int Component::RunningRoutineCount() const { return detail::Runtime::Get().RunningRoutineCount(this); }

}  // namespace engine
