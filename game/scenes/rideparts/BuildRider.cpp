// The rider of the figure table on a bike made from a bike template; the bike's riding model,
// when the template gives it one, takes the rider as its ragdoll.
#include "engine/core/Object.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/rider/AnimationToRagdoll.h"
#include "game/scenes/RideSceneParts.h"
#include "game/scenes/RiderBuilder.h"

namespace game {

void BuildRider(engine::Object& bike) {
    AnimationToRagdoll* rider = RiderBuilder::Build(bike);
    if (auto* model = bike.GetComponent<BikeController>()) model->ragdoll = rider;
}

}  // namespace game
