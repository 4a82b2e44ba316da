#include "engine/core/Messages.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTarget.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

std::set<std::pair<std::uint64_t, std::string>, std::less<>>& Reported() {
    static std::set<std::pair<std::uint64_t, std::string>, std::less<>> reported;
    return reported;
}

// The delayed send is a member of an object with nothing in it: clang 14 cannot build a
// coroutine that is a free or static function when the fuzz build instruments coverage.
struct DelayedSend {
    Routine Run(Component* owner, std::string name, float delaySeconds) const {
        if (delaySeconds > 0.0f) {
            co_await WaitForSeconds{delaySeconds};
        } else {
            co_await NextFrame{};
        }
        // The routine ends with its owner, so the owner is still there when it resumes.
        Messages::Send(owner->gameObject(), name);
    }
};

}  // namespace

int Messages::Send(Object* object, std::string_view name) {
    if (object == nullptr || !object->IsAlive() || object->isDestroyRequested() || !object->activeInHierarchy()) return 0;
    // A handler may add or remove components: the ones there now are offered the name.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (dynamic_cast<MessageTarget*>(c.get()) != nullptr) targets.emplace_back(c.get());
    int taken = 0;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (c == nullptr || c->isDestroyRequested()) continue;
        if (dynamic_cast<MessageTarget*>(c)->OnMessage(name)) ++taken;
    }
    if (taken == 0) {
        // Objects are told apart by their first component's serial: it is never reused.
        const std::uint64_t id = object->transform().creationSerial();
        if (Reported().emplace(id, std::string(name)).second)
            Log::Warning("No handler '" + std::string(name) + "' on '" + object->name() + "'");
    }
    return taken;
}

RoutineHandle Messages::SendDelayed(Component& owner, std::string name, float delaySeconds) {
    static constexpr DelayedSend kSender{};
    return owner.StartRoutine(kSender.Run(&owner, std::move(name), delaySeconds));
}

void Messages::Reset() { Reported().clear(); }

}  // namespace engine
