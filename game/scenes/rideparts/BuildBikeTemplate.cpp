// Stand-in until the bike exists: a template for every catalogue bike, at the resource path the
// ride rules instantiate, that makes a bare object marked as the player's bike, with its rider.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/resources/RideTexts.h"
#include "game/ride/RideTypes.h"
#include "game/scenes/RideSceneParts.h"
#include "game/state/BikeManager.h"
#include "game/state/BikeValues.h"

namespace game {

void BuildBikeTemplate(RideSceneContext&) {
    const BikeManager* bikes = BikeManager::GetInstance();
    for (int i = 0; i < bikes->GetBikeCount(); ++i) {
        const BikeValues* bike = bikes->GetBikeAt(i);
        if (bike == nullptr) continue;
        engine::Templates::Register(std::string(RideTexts::kBikeTemplateFolder) + bike->templateName,
                                    [](engine::Object& root) {
                                        root.SetTag(RideTexts::kPlayerTag);
                                        root.SetLayer(kBikeTriggerLayer);
                                        BuildRider(root);
                                    });
    }
}

}  // namespace game
