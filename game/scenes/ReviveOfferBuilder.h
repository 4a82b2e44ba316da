#pragma once
// Builds the revive offer: its own canvas above the display, with the offer's card (hidden until
// an offer opens): the look of what happened, the career level, the countdown ring, the price
// and the answers (pay cash, watch an advertisement, give up, skip), with the revive manager
// wired to them. Positions, sizes and colours come from ReviveLayout; texts from FlowTexts.
namespace game {

class ReviveManager;

class ReviveOfferBuilder {
public:
    // In the active scene; the manager wakes with the scene (or at once, outside a scene's build).
    static ReviveManager* Build();
};

}  // namespace game
