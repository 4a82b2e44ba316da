/*
 * Answers look-ups by index and by id over the list of bikes, and checks that list when the
 * manager starts. The check gathers its findings in one report instead of stopping at the first,
 * and the saved data is loaded after it. Entries are weak handles, so each one is tested for null
 * before its fields are read.
 */
#include "game/state/BikeManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/resources/BikeTexts.h"
#include "game/state/SaveSystem.h"

namespace game {

int BikeManager::GetBikeCount() const { return static_cast<int>(motorProperties.size()); }

int BikeManager::GetBikeId(int index) const {
    if (motorProperties.empty()) return 0;
    // With 5 bikes, index 9 reads entry 4 and index -2 reads entry 0. The empty list has to be
    // answered before this, since the upper bound would be -1 and clamp needs bounds in order.
    const int clamped = std::clamp(index, 0, GetBikeCount() - 1);
    const BikeValues* bike = motorProperties[static_cast<std::size_t>(clamped)].Get();
    return bike ? bike->uniqueId : 0;
}

int BikeManager::GetBikeIndex(int id) const {
    for (std::size_t i = 0; i < motorProperties.size(); ++i) {
        const BikeValues* bike = motorProperties[i].Get();
        if (bike && bike->uniqueId == id) return static_cast<int>(i);
    }
    // The same answer as for a bike found at index 0. A caller that must tell the two apart can
    // compare GetBikeId(0) with the id it asked for.
    return 0;
}

BikeValues* BikeManager::GetBikeAt(int index) const {
    // Unlike GetBikeId this does not clamp, so an index outside the list never yields another
    // bike.
    if (index < 0 || index >= GetBikeCount()) return nullptr;
    return motorProperties[static_cast<std::size_t>(index)].Get();
}

namespace {

std::string EntryProblem(std::size_t index, const BikeValues& bike, const std::string& problem) {
    return std::string(BikeTexts::kEntry) + std::to_string(index) + BikeTexts::kEntryId +
           std::to_string(bike.uniqueId) + ")" + BikeTexts::kEntrySeparator + problem;
}

bool UpgradeLimitFits(int max) { return max >= 0 && max <= BikeValues::maxUpgrade; }
bool UpgradesBoughtFit(int cur, int max) { return cur >= 0 && cur <= max; }

}  // namespace

std::string BikeManager::ValidateCatalogue(const std::vector<engine::Ref<BikeValues>>& bikes) {
    std::vector<std::string> problems;
    if (bikes.empty()) problems.emplace_back(BikeTexts::kNoBikes);

    // Remembers where each id was first seen. emplace leaves an existing entry alone, so with ids
    // 4, 7, 4 the entry at index 2 is reported as repeating index 0, and a further 4 would name
    // index 0 too.
    std::unordered_map<int, std::size_t> firstIndexOfId;
    for (std::size_t i = 0; i < bikes.size(); ++i) {
        const BikeValues* bike = bikes[i].Get();
        if (!bike) {
            problems.push_back(std::string(BikeTexts::kEntry) + std::to_string(i) + BikeTexts::kEntrySeparator +
                               BikeTexts::kMissingEntry);
            // An entry that is gone has no fields to check, but it keeps its index, so the numbers
            // in the report match positions in the list.
            continue;
        }
        auto add = [&](const std::string& problem) { problems.push_back(EntryProblem(i, *bike, problem)); };

        if (bike->uniqueId < 1) add(BikeTexts::kIdBelowOne);
        const auto [it, inserted] = firstIndexOfId.emplace(bike->uniqueId, i);
        if (!inserted) add(BikeTexts::kDuplicateId + std::to_string(it->second));
        if (i == 0 && !bike->isOwned) add(BikeTexts::kFirstNotOwned);
        // Compared as a number because an enum variable can hold a value that matches none of its
        // enumerators.
        const int method = static_cast<int>(bike->buyType);
        if (method < 0 || method >= EnumCount<UnlockMethod>::value) add(BikeTexts::kUnknownUnlockMethod);
        if (bike->price < 0) add(BikeTexts::kNegativePrice);
        if (bike->requiredLevel < 0) add(BikeTexts::kNegativeRequiredLevel);
        if (bike->baseUpgradePrice < 0) add(BikeTexts::kNegativeUpgradePrice);
        if (!UpgradeLimitFits(bike->powerUpgradeMax) || !UpgradeLimitFits(bike->handlingUpgradeMax) ||
            !UpgradeLimitFits(bike->brakingUpgradeMax)) {
            // The counts bought are compared only with limits that passed, so a limit of -1 is
            // reported once and not a second time through its counter.
            add(BikeTexts::kBadUpgradeMax);
        } else if (!UpgradesBoughtFit(bike->powerUpgradeCur, bike->powerUpgradeMax) ||
                   !UpgradesBoughtFit(bike->handlingUpgradeCur, bike->handlingUpgradeMax) ||
                   !UpgradesBoughtFit(bike->brakingUpgradeCur, bike->brakingUpgradeMax)) {
            add(BikeTexts::kBadUpgradeCur);
        }
        if (bike->defaultColorIndex < 0 || bike->selectedColorIndex < 0) add(BikeTexts::kNegativeColor);
        if (bike->templateName.empty()) add(BikeTexts::kNoTemplate);
    }

    if (problems.empty()) return {};
    std::string report = BikeTexts::kInvalidCatalogue;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (i > 0) report += BikeTexts::kProblemSeparator;
        report += problems[i];
    }
    return report;
}

void BikeManager::Start() {
    // Runs ahead of the load below so that values read by that load cannot affect the verdict. The
    // load follows even when problems were found.
    const std::string problems = ValidateCatalogue(motorProperties);
    if (!problems.empty()) engine::Log::Error(problems);
    SaveSystem::LoadBikes();
}

}  // namespace game
