#pragma once
// What the ride and the garage tell the menu across scene changes.
namespace game {

struct MenuUiState {
    // Seconds of one step of the menu and results animations, and the extra delay of the
    // results' experience-bar sequence.
    static inline float menuAnimTime = 0.3f;
    static inline float menuAnimDelay = 0.1f;
    // One-shot requests served when the menu starts.
    static inline bool openCareerOnMenu = false;
    static inline bool openGarageOnMenu = false;
    // 1-based id of the bike at which the garage opens.
    static inline int garageBikeId = 1;
    static inline bool isGarageOpen = false;
    static inline bool isPaintPanelOpen = false;
    static inline bool isDecalPanelOpen = false;

    static void ResetToClassDefaults() {
        menuAnimTime = 0.3f;
        menuAnimDelay = 0.1f;
        openCareerOnMenu = false;
        openGarageOnMenu = false;
        garageBikeId = 1;
        isGarageOpen = false;
        isPaintPanelOpen = false;
        isDecalPanelOpen = false;
    }
};

}  // namespace game
