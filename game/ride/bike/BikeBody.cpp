/*
 * Fits out the bike's object for physics and reuses the body, box or trigger volume it already
 * has. Both boxes are measured from halfWidth and frontLength when they are created. Those two
 * fields must therefore be set before Build, and later changes to them do not reach the boxes.
 */
#include "game/ride/bike/BikeBody.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/resources/BikeRideTexts.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeController.h"

namespace game {

namespace {

void SizeBox(engine::BoxCollider& box, const BikeController& bike) {
    // The front length reaches from the origin to the front wheel; the tail reaches as far back.
    box.SetSize({2.0f * bike.halfWidth, BikeBody::kHeight, 2.0f * bike.frontLength});
    // Raised by half the height so that the box stands on the origin: 1.4 high with its centre at
    // 0.7 spans 0 to 1.4.
    box.SetCenter({0.0f, BikeBody::kHeight * 0.5f, 0.0f});
}

}  // namespace

engine::Object* BikeBody::Build(BikeController& bike) {
    engine::Object& root = *bike.gameObject();
    root.SetTag(RideTexts::kPlayerTag);
    root.SetLayer(kBikeBodyLayer);

    auto* body = root.GetComponent<engine::Rigidbody>();
    if (!body) body = root.AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    if (!root.GetComponent<engine::BoxCollider>()) SizeBox(*root.AddComponent<engine::BoxCollider>(), bike);

    // An existing child of this name is returned as it is, without new tags, layer or size.
    if (engine::Transform* existing = root.transform().Find(BikeRideTexts::kTriggerVolumeName)) return existing->gameObject();
    engine::Object* trigger = engine::Object::Create(BikeRideTexts::kTriggerVolumeName);
    trigger->transform().SetParent(&root.transform(), false);
    trigger->SetTag(RideTexts::kPlayerTag);
    trigger->SetLayer(kBikeTriggerLayer);
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    SizeBox(*volume, bike);
    volume->SetTrigger(true);
    return trigger;
}

}  // namespace game
