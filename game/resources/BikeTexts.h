/*
 * Keeps the catalogue's strings in one place, so that tables which must agree on a string share a
 * constant instead of repeating the literal. The bike rows take names, templates, pictures and
 * sound sets from here, and the model table takes the same template constants as its lookup keys.
 * The preference prefixes and most of the check's messages are fragments, to be completed with a
 * number or another text. Each constant is a plain character pointer, so joining two with + needs
 * a std::string on one side.
 */
#pragma once
// Texts of the bike catalogue: preference keys, sound sets, templates, pictures, shown names and
// the messages of the catalogue check.
namespace game::BikeTexts {

// Plain preference entries per bike; the bike's id follows the prefix.
inline constexpr const char* kDecal0Prefix = "bike_decal0_";
// The digit before the last underscore is part of the prefix and the bike's id comes after it, so
// bike 12 has the key "bike_decal1_12". Values already stored under a prefix are no longer found
// once the prefix changes.
inline constexpr const char* kDecal1Prefix = "bike_decal1_";
inline constexpr const char* kDecal2Prefix = "bike_decal2_";
inline constexpr const char* kDecal3Prefix = "bike_decal3_";
inline constexpr const char* kWrapFlagPrefix = "bike_wrap_";

// Engine sound sets, from the smallest engine to the largest.
inline constexpr const char* kSoundSingleSmall = "engine_single_small";
// These strings are not the gearbox names of BikeModels, which are spelled differently:
// "engine_single_large" here, "single-large" there.
inline constexpr const char* kSoundSingleLarge = "engine_single_large";
inline constexpr const char* kSoundParallelTwin = "engine_parallel_twin";
// The garage order does not follow this list: bike 9 already uses the inline four, while bike 10
// uses this set.
inline constexpr const char* kSoundVTwin = "engine_v_twin";
inline constexpr const char* kSoundTriple = "engine_triple";
inline constexpr const char* kSoundInlineFour = "engine_inline_four";
inline constexpr const char* kSoundVFour = "engine_v_four";

// Per bike: shown name, template in the game's resources, picture.
inline constexpr const char* kNameBike01 = "Pipit 125";
// BikeModels compares this text exactly, including case and the "Bikes/" part. Because the bike
// row and the model row both use the constant, editing the literal keeps them matched; typing the
// path out in one of them could break the match and give the bike the first model's data.
inline constexpr const char* kTemplateBike01 = "Bikes/Pipit125";
inline constexpr const char* kImageBike01 = "BikeIcons/Pipit125";
inline constexpr const char* kNameBike02 = "Wren 150";
inline constexpr const char* kTemplateBike02 = "Bikes/Wren150";
inline constexpr const char* kImageBike02 = "BikeIcons/Wren150";
inline constexpr const char* kNameBike03 = "Dunlin 200";
inline constexpr const char* kTemplateBike03 = "Bikes/Dunlin200";
inline constexpr const char* kImageBike03 = "BikeIcons/Dunlin200";
inline constexpr const char* kNameBike04 = "Velmo 250";
inline constexpr const char* kTemplateBike04 = "Bikes/Velmo250";
inline constexpr const char* kImageBike04 = "BikeIcons/Velmo250";
inline constexpr const char* kNameBike05 = "Tarsk 300";
inline constexpr const char* kTemplateBike05 = "Bikes/Tarsk300";
inline constexpr const char* kImageBike05 = "BikeIcons/Tarsk300";
inline constexpr const char* kNameBike06 = "Orvane 350";
inline constexpr const char* kTemplateBike06 = "Bikes/Orvane350";
inline constexpr const char* kImageBike06 = "BikeIcons/Orvane350";
inline constexpr const char* kNameBike07 = "Quillon 400";
inline constexpr const char* kTemplateBike07 = "Bikes/Quillon400";
inline constexpr const char* kImageBike07 = "BikeIcons/Quillon400";
inline constexpr const char* kNameBike08 = "Brisk Twin 500";
// Template and picture paths drop the spaces of the shown name, "Brisk Twin 500" against
// "BriskTwin500". The model lookup uses only the template, so a shown name can be reworded without
// affecting it.
inline constexpr const char* kTemplateBike08 = "Bikes/BriskTwin500";
inline constexpr const char* kImageBike08 = "BikeIcons/BriskTwin500";
inline constexpr const char* kNameBike09 = "Corvell 600";
inline constexpr const char* kTemplateBike09 = "Bikes/Corvell600";
inline constexpr const char* kImageBike09 = "BikeIcons/Corvell600";
inline constexpr const char* kNameBike10 = "Maren 650";
inline constexpr const char* kTemplateBike10 = "Bikes/Maren650";
inline constexpr const char* kImageBike10 = "BikeIcons/Maren650";
inline constexpr const char* kNameBike11 = "Ostrel 700";
inline constexpr const char* kTemplateBike11 = "Bikes/Ostrel700";
inline constexpr const char* kImageBike11 = "BikeIcons/Ostrel700";
inline constexpr const char* kNameBike12 = "Skarra 750";
inline constexpr const char* kTemplateBike12 = "Bikes/Skarra750";
inline constexpr const char* kImageBike12 = "BikeIcons/Skarra750";
inline constexpr const char* kNameBike13 = "Halvard 800";
inline constexpr const char* kTemplateBike13 = "Bikes/Halvard800";
inline constexpr const char* kImageBike13 = "BikeIcons/Halvard800";
inline constexpr const char* kNameBike14 = "Tessaro 850";
inline constexpr const char* kTemplateBike14 = "Bikes/Tessaro850";
inline constexpr const char* kImageBike14 = "BikeIcons/Tessaro850";
inline constexpr const char* kNameBike15 = "Vantra 900";
inline constexpr const char* kTemplateBike15 = "Bikes/Vantra900";
inline constexpr const char* kImageBike15 = "BikeIcons/Vantra900";
inline constexpr const char* kNameBike16 = "Kyrel 950";
inline constexpr const char* kTemplateBike16 = "Bikes/Kyrel950";
inline constexpr const char* kImageBike16 = "BikeIcons/Kyrel950";
inline constexpr const char* kNameBike17 = "Amberline 1000";
inline constexpr const char* kTemplateBike17 = "Bikes/Amberline1000";
inline constexpr const char* kImageBike17 = "BikeIcons/Amberline1000";
inline constexpr const char* kNameBike18 = "Solvane 1100";
inline constexpr const char* kTemplateBike18 = "Bikes/Solvane1100";
inline constexpr const char* kImageBike18 = "BikeIcons/Solvane1100";
inline constexpr const char* kNameBike19 = "Draxen 1200";
inline constexpr const char* kTemplateBike19 = "Bikes/Draxen1200";
inline constexpr const char* kImageBike19 = "BikeIcons/Draxen1200";
inline constexpr const char* kNameBike20 = "Zephrane 1300";
inline constexpr const char* kTemplateBike20 = "Bikes/Zephrane1300";
inline constexpr const char* kImageBike20 = "BikeIcons/Zephrane1300";

// Catalogue check. A report is kInvalidCatalogue followed by the problems, each either a
// whole-list text or kEntry + index + kEntryId + id + ")" + kEntrySeparator + problem text,
// joined by kProblemSeparator.
inline constexpr const char* kInvalidCatalogue = "The bike catalogue is not usable: ";
// Goes between two problems, not after the last one.
inline constexpr const char* kProblemSeparator = "; ";
inline constexpr const char* kNoBikes = "it holds no bikes";
inline constexpr const char* kEntry = "entry ";
inline constexpr const char* kEntryId = " (id ";
// With the closing bracket before it, this gives for example "entry 3 (id 4): has a negative
// price".
inline constexpr const char* kEntrySeparator = ": ";
inline constexpr const char* kMissingEntry = "is missing";
inline constexpr const char* kIdBelowOne = "has an id below 1";
// Ends in a space because the number of the other entry has to follow, as in "repeats the id of
// entry 2".
inline constexpr const char* kDuplicateId = "repeats the id of entry ";
// The built-in list meets this with id 1, which is owned and has price 0.
inline constexpr const char* kFirstNotOwned = "is the first bike and must be owned, or a new player has none to ride";
inline constexpr const char* kUnknownUnlockMethod = "has an unknown unlock method";
// Zero is not negative: the first built-in bike costs 0.
inline constexpr const char* kNegativePrice = "has a negative price";
inline constexpr const char* kNegativeRequiredLevel = "has a negative required level";
inline constexpr const char* kNegativeUpgradePrice = "has a negative upgrade price";
inline constexpr const char* kBadUpgradeMax = "has an upgrade count outside 0 to the upgrade limit";
inline constexpr const char* kBadUpgradeCur = "has more upgrades bought than its stat allows, or fewer than none";
// Colour indexes count from 0, which several built-in bikes use as their default.
inline constexpr const char* kNegativeColor = "has a negative colour index";
inline constexpr const char* kNoTemplate = "has no template name";

}  // namespace game::BikeTexts
