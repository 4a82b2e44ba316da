/*
 * Describes each location's road as data: a few groups of pieces, each with a starting piece, a
 * run of inner pieces and an ending piece, plus the tunnel measurements they share. Both public
 * methods read one table that is built on first use and never changed. The tunnel distances are
 * typed in by hand beside the piece lists, so the two have to be edited together.
 */
#include "game/resources/RoadLayoutTable.h"

namespace game {

namespace {

using K = RoadPieceKind;

// Every piece is 90 long. A tunnel of four tube pieces starts one piece after its group's
// starting piece: it spans 90..450 from that piece, centre 270, half length 180.
constexpr float kRoadLength = 90.0f;

// The numbers after kRoadLength are terrain offset, tunnel centre, half length and shadow length.
// The city's tube has two pieces, not four: it spans 90..270 from the starting piece, so its
// centre is 180 and its half length 90. Adding or removing a TunnelInside piece moves the centre
// and the half length by 45 each.
const std::vector<RoadLayout>& BuiltInLayouts() {
    static const std::vector<RoadLayout> layouts = {
        {Location::Highway, kRoadLength, 0.0f, 270.0f, 180.0f, 40.0f,
         {
             {"Open highway", 2, false, K::Straight,
              {K::Straight, K::Lamps, K::Signs, K::Straight, K::Landmark, K::Lamps}, K::Overpass},
             {"Hill tunnel", 1, true, K::TunnelApproach,
              {K::TunnelEntry, K::TunnelInside, K::TunnelInside, K::TunnelExit, K::Straight, K::Lamps}, K::Straight},
             {"Interchange", 1, false, K::Overpass, {K::Straight, K::Signs, K::Lamps, K::Straight, K::Landmark},
              K::Straight},
         }},
        {Location::Desert, kRoadLength, 0.0f, 270.0f, 180.0f, 40.0f,
         {
             {"Open desert", 2, false, K::Straight,
              {K::Straight, K::Landmark, K::Straight, K::Signs, K::Straight, K::Landmark}, K::Straight},
             {"Canyon", 1, false, K::Landmark, {K::Straight, K::Overpass, K::Straight, K::Landmark, K::Straight},
              K::Signs},
             {"Salt flats", 1, false, K::Straight, {K::Straight, K::Straight, K::Signs, K::Straight}, K::Straight},
         }},
        {Location::City, kRoadLength, 0.0f, 180.0f, 90.0f, 30.0f,
         {
             {"Avenue", 2, false, K::Lamps, {K::Straight, K::Lamps, K::Landmark, K::Lamps, K::Straight, K::Signs},
              K::Lamps},
             {"Underpass", 1, true, K::TunnelApproach,
              {K::TunnelEntry, K::TunnelExit, K::Lamps, K::Straight, K::Lamps}, K::Straight},
             {"Downtown", 1, false, K::Overpass, {K::Lamps, K::Landmark, K::Lamps, K::Landmark}, K::Lamps},
         }},
        {Location::Snow, kRoadLength, 0.0f, 270.0f, 180.0f, 40.0f,
         {
             {"Pine valley", 2, false, K::Straight,
              {K::Straight, K::Landmark, K::Straight, K::Signs, K::Straight, K::Straight}, K::Straight},
             {"Mountain tunnel", 1, true, K::TunnelApproach,
              {K::TunnelEntry, K::TunnelInside, K::TunnelInside, K::TunnelExit, K::Straight}, K::Straight},
             {"Frozen lake", 1, false, K::Straight, {K::Landmark, K::Straight, K::Overpass, K::Straight}, K::Signs},
         }},
    };
    return layouts;
}

}  // namespace

// The span looks into the static vector, so it stays valid until the program ends.
std::span<const RoadLayout> RoadLayoutTable::Layouts() { return BuiltInLayouts(); }

const RoadLayout& RoadLayoutTable::For(Location location) {
    for (const RoadLayout& layout : BuiltInLayouts()) {
        if (layout.location == location) return layout;
    }
    // A location without a row gets the first layout, the highway, so the returned reference
    // always has something to refer to.
    return BuiltInLayouts().front();
}

}  // namespace game
