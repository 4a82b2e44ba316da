/*
 * Chooses the location's road set, then its day or night material, and sets on that shared
 * material the texture matching one-way or two-way traffic.
 */
#include "game/ride/look/SetRoadTexture.h"

#include "game/resources/RideTexts.h"
#include "game/state/RideSettings.h"

namespace game {

void SetRoadTexture::Awake() { instance = this; }

void SetRoadTexture::ApplyRoadTexture() {
    const RoadTextureSet* road = nullptr;
    switch (RideSettings::location) {
        case Location::Desert: road = &desertRoad; break;
        case Location::Highway: road = &highwayRoad; break;
        case Location::City: road = &cityRoad; break;
        case Location::Snow: return;  // its road keeps the look it was built with
    }
    // Evening counts as day here: only Night takes the night material.
    const auto& material = RideSettings::timeOfDay == TimeOfDay::Night ? road->nightMaterial : road->dayMaterial;
    // A location without that material is left as it is.
    if (!material) return;
    const bool twoWay = RideSettings::trafficDirection == TrafficDirection::TwoWay;
    material->SetTexture(RideTexts::kRoadTextureProperty, twoWay ? road->twoWayTexture : road->oneWayTexture);
}

}  // namespace game
