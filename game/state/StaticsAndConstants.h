#pragma once
// Small settings kept as plain preference entries, one integer under its own key each. The
// operations are static so that the save system and the screens can use them without an
// instance.
//
// A load returns the stored integer, or the default when the key is absent. A save only writes
// the entry: it reaches the file with the next flush made elsewhere.
#include "engine/core/Component.h"
#include "game/resources/GameTypes.h"

namespace game {

class StaticsAndConstants : public engine::Component {
public:
    // Camera views stored by SaveViewMode (their numbers are in GameTypes.h).
    static constexpr int kViewFirstPerson = game::kViewFirstPerson;
    static constexpr int kViewThirdPerson = game::kViewThirdPerson;

    // How often the rate-us prompt came up; default 0.
    static int LoadRateUsCounter();
    static void SaveRateUsCounter(int value);

    // The camera view; default third person.
    static int LoadViewMode();
    static void SaveViewMode(int value);

    // Index of the control option chosen on the settings screen; default 0.
    static int LoadControlOption();
    static void SaveControlOption(int value);

    // Non-zero when sound effects are muted; default 0.
    static int LoadEffectsMuted();
    static void SaveEffectsMuted(int value);

    // Non-zero when music is muted; default 0.
    static int LoadMusicMuted();
    static void SaveMusicMuted(int value);

    // A control option and camera view for this run only (a ride started from the command
    // line): LoadControlOption and LoadViewMode answer with them and nothing is stored. The
    // player's own choice on the settings screen (SaveControlOption, SaveViewMode) replaces them.
    static void UseControlOptionForThisRun(int option, int viewMode);
    // Forgets the option of this run (tests).
    static void ResetToClassDefaults();

private:
    static constexpr int kNone = -1;
    // The choice of this run; kNone where the stored entry answers.
    struct RunChoice {
        int controlOption = kNone;
        int viewMode = kNone;
    };
    static RunChoice runChoice;
};

}  // namespace game
