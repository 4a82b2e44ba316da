/*
 * Checks a ride request against the mode it would ride in, then writes it into the static ride
 * settings. Apply settles the mode with ModeOf, asks Conflict for an objection and looks up the
 * bike and the level, all before the first write, so a refused request leaves the selection alone.
 * After that the order matters again: the bike goes in before the levels are graded, and the level
 * index before that level's settings are copied.
 */
#include "game/scenes/RideSelection.h"

#include <cstdio>

#include "game/menus/home/HomeController.h"
#include "game/resources/CommandLineTexts.h"
#include "game/resources/ControlOptionTable.h"
#include "game/resources/RideRunTexts.h"
#include "game/resources/RideSelectionNames.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/RideSettings.h"
#include "game/state/StaticsAndConstants.h"

namespace game {

namespace {

namespace Options = CommandLineTexts;
namespace Texts = RideRunTexts;

// The format receives the option first and the other text second, both as C strings. Text beyond
// 511 characters is cut.
std::string Format(const char* format, const char* option, const char* text) {
    char message[512];
    std::snprintf(message, sizeof message, format, option, text);
    return message;
}

const char* ModeName(Mode mode) { return RideSelectionNames::NameOf(RideSelectionNames::kModes, mode); }

// Catalogue index of the bike with this id, or -1 with the ids there are in `ids`.
int FindBike(int id, std::string& ids) {
    // The ids are gathered along the way for the error message, so the list is complete only when
    // nothing matched.
    const BikeManager* bikes = BikeManager::GetInstance();
    for (int i = 0; i < bikes->GetBikeCount(); ++i) {
        if (bikes->GetBikeAt(i) == nullptr) continue;
        if (bikes->GetBikeId(i) == id) return i;
        if (!ids.empty()) ids += Texts::kIdJoin;
        ids += std::to_string(bikes->GetBikeId(i));
    }
    return -1;
}

}  // namespace

// A level without a mode implies Career. A named mode wins even over a level: Endless with level 5
// stays Endless, and Conflict then refuses it.
Mode RideSelection::ModeOf(const RideRequest& request, Mode savedMode) {
    if (request.mode) return *request.mode;
    return request.level ? Mode::Career : savedMode;
}

// Reports one clash at a time: a Career request with both a time and a direction names just the
// time.
std::string RideSelection::Conflict(const RideRequest& request, Mode mode) {
    if (mode == Mode::Career) {
        const char* option = request.location   ? Options::kLocationOption
                             : request.timeOfDay ? Options::kTimeOption
                             : request.direction ? Options::kDirectionOption
                                                 : nullptr;
        if (option != nullptr) {
            return Format(Texts::kCareerSetsItsOwn, option, ModeName(Mode::Endless));
        }
    } else if (request.level) {
        return Format(Texts::kLevelsOnlyInCareer, Options::kLevelOption, ModeName(mode));
    }
    // Career requests without a clash above also come through here, so a traffic density is
    // refused for them too.
    if (request.trafficPercent && mode != Mode::Relax) {
        return Format(Texts::kTrafficOnlyInRelax, Options::kTrafficOption, ModeName(mode));
    }
    return {};
}

bool RideSelection::Apply(const RideRequest& request, std::string& error) {
    const Mode mode = ModeOf(request, RideSettings::mode);
    error = Conflict(request, mode);
    if (!error.empty()) return false;

    int bikeIndex = RideSettings::selectedBikeIndex;
    if (request.bikeId) {
        std::string ids;
        bikeIndex = FindBike(*request.bikeId, ids);
        if (bikeIndex < 0) {
            // The bike id is an int, which Format cannot take, so the message is put together
            // here.
            char message[512];
            std::snprintf(message, sizeof message, Texts::kNoSuchBike, Options::kBikeOption, *request.bikeId,
                          ids.c_str());
            error = message;
            return false;
        }
    }
    Levels* levels = Levels::GetInstance();
    const int levelCount = static_cast<int>(levels->missionList.size());
    // Levels are asked for from 1: with 40 in the list, 1 to 40 pass and become indices 0 to 39
    // below, while 0 and 41 are refused.
    if (mode == Mode::Career && request.level && (*request.level < 1 || *request.level > levelCount)) {
        char message[256];
        std::snprintf(message, sizeof message, Texts::kNoSuchLevel, Options::kLevelOption, *request.level,
                      levelCount);
        error = message;
        return false;
    }

    // Nothing below fails: the selection changes as a whole or not at all.
    RideSettings::mode = mode;
    // Before the grading, which rates the levels against the selected bike.
    RideSettings::selectedBikeIndex = bikeIndex;
    // The menu scene refreshes the career's unlocked and current levels when it starts, before any
    // ride is chosen; a ride started without the menu does the same.
    levels->RefreshUnlockedLevel();
    if (mode == Mode::Career) {
        levels->GradeAllLevels();
        // The fallback reads the unlocked index, so it relies on the refresh above having run.
        levels->selectedMissionIndex = request.level ? *request.level - 1 : levels->unlockedMissionIndex;
        HomeController::ApplySelectedLevelSettings();
    } else {
        RideSettings::location = request.location ? *request.location : HomeController::DrawLocation();
        if (request.timeOfDay) RideSettings::timeOfDay = *request.timeOfDay;
        if (request.direction) RideSettings::trafficDirection = *request.direction;
        if (request.trafficPercent) RideSettings::trafficDensity = *request.trafficPercent;
    }
    if (request.controlOption) {
        // An option without a row in the table leaves the steering scheme and the view as they
        // were.
        for (const ControlOptionTable::Row& row : ControlOptionTable::kRows) {
            if (row.option != *request.controlOption) continue;
            ControlSettings::controlScheme = row.scheme;
            StaticsAndConstants::UseControlOptionForThisRun(row.option, row.viewMode);
        }
    }
    return true;
}

}  // namespace game
