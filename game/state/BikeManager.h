#pragma once
// The bike catalogue: every bike of the game in catalogue order, with index and id look-ups.
//
// The bikes are BikeValues components owned by their scene objects; the list keeps weak handles,
// so an entry whose object has gone reads as null and every query treats it as absent.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/state/BikeValues.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeManager : public CreateSingleton<BikeManager> {
public:
    // Catalogue order, set by the scene.
    std::vector<engine::Ref<BikeValues>> motorProperties;

    int GetBikeCount() const;
    // Id of the bike at index, the index clamped to the list. 0 (never a valid id) when the list
    // is empty or that entry is gone.
    int GetBikeId(int index) const;
    // First index holding this id; 0 when none does.
    int GetBikeIndex(int id) const;
    // The bike at index; null when the index is outside the list or the entry is gone.
    BikeValues* GetBikeAt(int index) const;

    // Empty when the list is usable; otherwise a message naming every problem: no bikes, missing
    // entries, ids below 1 or repeated, a first bike that is not owned, negative prices or
    // levels, upgrade counts outside their limits, negative colours, no template.
    static std::string ValidateCatalogue(const std::vector<engine::Ref<BikeValues>>& bikes);

protected:
    // Checks the list (an unusable one is logged as an error; the queries stay safe), then loads
    // the player's saved bike data into it.
    void Start() override;
};

}  // namespace game
