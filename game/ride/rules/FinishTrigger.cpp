/*
 * Points the confetti reference at this object's own child on waking, so that a later trigger
 * entry shows the right one.
 */
#include "game/ride/rules/FinishTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/resources/RideTexts.h"
#include "game/ride/hud/HudWidgets.h"

namespace game {

void FinishTrigger::Awake() {
    const engine::Object* own = confetti.Get();
    // An unset reference stays unset, and one already under this transform is kept.
    if (!own || own->transform().IsChildOf(&transform())) return;
    // Without a child of that name the old reference stays.
    if (engine::Transform* mine = transform().Find(own->name())) confetti = mine->gameObject();
}

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Object* entering = other.gameObject();
    if (!entering) return;
    engine::Log::Info(std::string(RideTexts::kFinishLinePrefix) + entering->name());
    if (entering->CompareTag(RideTexts::kPlayerTag)) HudWidgets::SetShown(confetti, true);
}

}  // namespace game
