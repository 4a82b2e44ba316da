/*
 * Defines the built-in bikes as one compile-time array and hands it out through a single function
 * as a read-only view. Each row joins numbers written here with strings from BikeTexts. The
 * template string is also the key by which BikeModels finds the gearbox, chassis and dashboard, so
 * a new bike needs a row in that table too, or it rides with the first model's data. The sound set
 * is chosen here while the gearbox is chosen there; the two agree on the engine type for every
 * bike, so a change of engine has to be made in both places.
 */
#include "game/resources/BikeRows.h"

#include "game/resources/BikeTexts.h"

namespace game {

namespace {

using M = UnlockMethod;
namespace T = BikeTexts;

// Prices rise within each currency, and the level, the upgrade price and all three stats rise
// down the list, so every step along the garage is a better bike. The first bike is free and owned.
constexpr BikeRow kBuiltInRows[] = {
    // id, method, price, level, upgrade price, power, handling, braking, colour, owned;
    // name, template, picture, sound set
    {1, M::Cash, 0, 1, 300, 40.0f, 35.0f, 35.0f, 0, true,
     T::kNameBike01, T::kTemplateBike01, T::kImageBike01, T::kSoundSingleSmall},
    {2, M::Cash, 2000, 2, 350, 45.0f, 38.0f, 37.0f, 1, false,
     T::kNameBike02, T::kTemplateBike02, T::kImageBike02, T::kSoundSingleSmall},
    {3, M::RewardedAd, 3, 3, 400, 50.0f, 40.0f, 40.0f, 2, false,
     T::kNameBike03, T::kTemplateBike03, T::kImageBike03, T::kSoundSingleLarge},
    {4, M::Cash, 5000, 4, 450, 55.0f, 43.0f, 42.0f, 0, false,
     T::kNameBike04, T::kTemplateBike04, T::kImageBike04, T::kSoundSingleLarge},
    {5, M::Gold, 25, 5, 500, 60.0f, 45.0f, 45.0f, 1, false,
     T::kNameBike05, T::kTemplateBike05, T::kImageBike05, T::kSoundParallelTwin},
    {6, M::Cash, 9000, 6, 550, 65.0f, 48.0f, 47.0f, 2, false,
     T::kNameBike06, T::kTemplateBike06, T::kImageBike06, T::kSoundParallelTwin},
    {7, M::Level, 8, 8, 600, 70.0f, 50.0f, 50.0f, 0, false,
     T::kNameBike07, T::kTemplateBike07, T::kImageBike07, T::kSoundParallelTwin},
    {8, M::Cash, 14000, 9, 700, 75.0f, 53.0f, 52.0f, 1, false,
     T::kNameBike08, T::kTemplateBike08, T::kImageBike08, T::kSoundParallelTwin},
    {9, M::RewardedAd, 5, 10, 800, 80.0f, 55.0f, 55.0f, 2, false,
     T::kNameBike09, T::kTemplateBike09, T::kImageBike09, T::kSoundInlineFour},
    {10, M::Cash, 20000, 11, 900, 86.0f, 58.0f, 57.0f, 0, false,
     T::kNameBike10, T::kTemplateBike10, T::kImageBike10, T::kSoundVTwin},
    {11, M::Gold, 60, 12, 1000, 92.0f, 60.0f, 60.0f, 1, false,
     T::kNameBike11, T::kTemplateBike11, T::kImageBike11, T::kSoundTriple},
    {12, M::Cash, 28000, 14, 1100, 98.0f, 63.0f, 62.0f, 2, false,
     T::kNameBike12, T::kTemplateBike12, T::kImageBike12, T::kSoundInlineFour},
    {13, M::Level, 16, 16, 1200, 104.0f, 65.0f, 65.0f, 0, false,
     T::kNameBike13, T::kTemplateBike13, T::kImageBike13, T::kSoundVTwin},
    {14, M::Cash, 38000, 18, 1350, 110.0f, 68.0f, 67.0f, 1, false,
     T::kNameBike14, T::kTemplateBike14, T::kImageBike14, T::kSoundTriple},
    {15, M::RewardedAd, 8, 20, 1500, 116.0f, 70.0f, 70.0f, 2, false,
     T::kNameBike15, T::kTemplateBike15, T::kImageBike15, T::kSoundInlineFour},
    {16, M::Gold, 120, 22, 1650, 122.0f, 73.0f, 72.0f, 0, false,
     T::kNameBike16, T::kTemplateBike16, T::kImageBike16, T::kSoundVFour},
    {17, M::Cash, 52000, 24, 1800, 128.0f, 75.0f, 75.0f, 1, false,
     T::kNameBike17, T::kTemplateBike17, T::kImageBike17, T::kSoundInlineFour},
    {18, M::Level, 28, 28, 2000, 135.0f, 78.0f, 78.0f, 2, false,
     T::kNameBike18, T::kTemplateBike18, T::kImageBike18, T::kSoundTriple},
    {19, M::Gold, 200, 32, 2250, 142.0f, 81.0f, 81.0f, 0, false,
     T::kNameBike19, T::kTemplateBike19, T::kImageBike19, T::kSoundVFour},
    {20, M::Cash, 75000, 36, 2500, 150.0f, 85.0f, 85.0f, 1, false,
     T::kNameBike20, T::kTemplateBike20, T::kImageBike20, T::kSoundInlineFour},
};

}  // namespace

// The view copies nothing: it points at an array with static lifetime, so the rows and their
// strings stay valid for the whole run. Its length comes from the array, 20 rows at indexes 0 to
// 19, and follows when a row is added. In these rows the id is the index plus one, as with id 7 at
// index 6, but a bike inserted in the middle ends that, so look a bike up by uniqueId instead of
// computing one from the other.
std::span<const BikeRow> BuiltInBikeRows() { return kBuiltInRows; }

}  // namespace game
