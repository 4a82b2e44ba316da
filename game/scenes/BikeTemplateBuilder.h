#pragma once
// Builds one of the player's bikes into a template's root object, as the ride rules instantiate
// it: the riding model with its catalogue model's data, the body and trigger volume, the drawn
// bike, the headlight and tail light, the hand animators, the engine voice, the camera anchors
// with the follow camera, and the rider.
#include <string_view>

namespace engine { class Object; }

namespace game {

class BikeController;

class BikeTemplateBuilder {
public:
    // `catalogueIndex` picks the paint; `templateName` the model data (BikeModels::FindOrFirst).
    static BikeController* Build(engine::Object& root, std::string_view templateName, int catalogueIndex);
    // Registers a template for every bike of the catalogue under its resource path.
    static void RegisterAll();
    // The drawn bike alone (no riding model, lights or cameras), as the menu's showroom shows it.
    static void DrawLook(engine::Object& root, std::string_view templateName, int catalogueIndex);
};

}  // namespace game
