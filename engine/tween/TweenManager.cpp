/*
 * Keeps one list of shared pointers, in the order the tweens were added, and steps or kills them
 * from it. Loops that run tween code walk a copy of the list, then prune the real one.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<Tween>>& List() {
    static std::vector<std::shared_ptr<Tween>> tweens;
    return tweens;
}
void Prune() {
    std::erase_if(List(), [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
}
}  // namespace

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) List().push_back(std::move(tween));
}

void TweenManager::Update(float dt, float unscaledDt) {
    // Callbacks may add or kill tweens; the copy keeps the loop valid and its tweens alive until
    // the end.
    const std::vector<std::shared_ptr<Tween>> snapshot = List();
    for (const auto& t : snapshot) {
        // Tested at each turn, since a callback earlier in this loop may have killed or nested
        // this one.
        if (!t->IsActive() || t->IsNested()) continue;
        t->Advance(t->ignoresTimeScale() ? unscaledDt : dt);
    }
    Prune();
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target have a null id, so null would match them all.
    if (target == nullptr) return 0;
    const std::vector<std::shared_ptr<Tween>> snapshot = List();
    int n = 0;
    for (const auto& t : snapshot) {
        if (t->IsActive() && !t->IsNested() && t->targetId() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    Prune();
    return n;
}

void TweenManager::KillAll(bool complete) {
    const std::vector<std::shared_ptr<Tween>> snapshot = List();
    for (const auto& t : snapshot)
        if (!t->IsNested()) t->Kill(complete);
    Prune();
}

int TweenManager::ActiveCount() {
    return static_cast<int>(
        std::count_if(List().begin(), List().end(), [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Reset() {
    List().clear();
    defaultEase = Ease::OutQuad;
}

}  // namespace engine
