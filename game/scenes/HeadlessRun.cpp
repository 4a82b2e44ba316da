/*
 * Adds earnings to the player's balances, tells whether saves are kept, and writes the start-up
 * summary. ApplyEarnings changes the progress and flushes the store; the store queries read the
 * state that flush leaves behind, so they describe it only when asked afterwards. Summary expects
 * the managers and settings to be loaded already.
 */
#include "game/scenes/HeadlessRun.h"

#include <cstdio>

#include "engine/render/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrintableText.h"
#include "game/resources/StartupTexts.h"
#include "game/resources/Strings.h"
#include "game/state/BikeManager.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"

namespace game {

namespace {

const char* QualityName(QualityLevel quality) {
    switch (quality) {
        case QualityLevel::High: return StartupTexts::kQualityHigh;
        case QualityLevel::Medium: return StartupTexts::kQualityMedium;
        case QualityLevel::Low: return StartupTexts::kQualityLow;
    }
    // Reached only by a value outside the enum. With no default case, the compiler can warn when a
    // new level is left out of the switch.
    return StartupTexts::kQualityLow;
}

}  // namespace

bool HeadlessRun::ApplyEarnings(int cash, int gold) {
    // One amount of zero does not stop the other: 500 cash and 0 gold still goes through both
    // calls and the save.
    if (cash == 0 && gold == 0) return true;
    PlayerProgress::EarnCash(cash);
    PlayerProgress::EarnGold(gold);
    // The counters go into the store first and the flush writes them out; the other way round, the
    // file would miss these earnings.
    SaveSystem::SaveProgressCounters();
    return SaveSystem::SaveToDisk();
}

bool HeadlessRun::StoreKeepsSaves() {
    const engine::PrefsBacking backing = engine::PlayerPrefs::Backing();
    return backing == engine::PrefsBacking::File || backing == engine::PrefsBacking::Memory;
}

bool HeadlessRun::EverythingSaved() { return StoreKeepsSaves() && !engine::PlayerPrefs::LastSaveFailed(); }

std::string HeadlessRun::StoreDescription() {
    using engine::PlayerPrefs;
    // A path may hold control characters that would upset the terminal, so it is escaped before
    // any text is joined to it.
    const std::string file = engine::PrintableText::Escape(PlayerPrefs::FilePath());
    // The same story as the save's own message: an earlier save that stays, or none.
    if (PlayerPrefs::Backing() == engine::PrefsBacking::File) {
        if (!PlayerPrefs::LastSaveFailed()) return file;
        // The change from elsewhere is asked about first: such a file may be on disk as well, and
        // the next test would then report it as the last save kept.
        return file + (PlayerPrefs::FileChangedElsewhere() ? StartupTexts::kSaveFailedFileChanged
                       : PlayerPrefs::HasSaveOnDisk()     ? StartupTexts::kSaveFailedLastSaveKept
                                                          : StartupTexts::kSaveFailedNothingKept);
    }
    // With any other backing the path is shown only if a save exists there.
    return PlayerPrefs::HasSaveOnDisk() ? file + StartupTexts::kStoreLeftAlone : std::string(StartupTexts::kNoStore);
}

std::string HeadlessRun::Summary(int framesPlayed, int addedCash, int addedGold, bool saved) {
    const BikeManager* bikes = BikeManager::GetInstance();
    // May be null when the selected index names no bike; the summary then prints id 0 and the
    // no-bike text.
    const BikeValues* bike = bikes->GetBikeAt(RideSettings::selectedBikeIndex);
    Levels* levels = Levels::GetInstance();

    const std::string store = StoreDescription();
    char change[256];
    if (addedCash == 0 && addedGold == 0) {
        std::snprintf(change, sizeof change, "%s", StartupTexts::kNothingAdded);
    } else {
        // Both texts must take two whole numbers, cash before gold. `saved` matters only here, as
        // nothing is claimed about saving when nothing was added.
        std::snprintf(change, sizeof change, saved ? StartupTexts::kAddedAndSaved : StartupTexts::kAddedNotSaved,
                      addedCash, addedGold);
    }
    char text[1024];
    // The arguments follow the format text one by one and nothing converts them, hence the cast of
    // the list's size to int. A new field must be added in both places. The mission index counts
    // from zero, so index 0 prints as 1.
    std::snprintf(text, sizeof text, StartupTexts::kSummaryFormat, Strings::kGameTitle, framesPlayed,
                  store.c_str(), PlayerProgress::cash, PlayerProgress::gold, PlayerProgress::playerLevel,
                  bike != nullptr ? bike->uniqueId : 0,
                  bike != nullptr ? bike->bikeName.c_str() : StartupTexts::kNoBike, bikes->GetBikeCount(),
                  QualityName(GameSettings::qualityLevel), engine::QualitySettings::GetQualityLevel(),
                  levels->currentMissionIndex + 1, static_cast<int>(levels->missionList.size()),
                  change);
    return text;
}

}  // namespace game
