#pragma once
// What the ride and the garage tell the menu across scene changes.
namespace game {

// Every field of MenuUiState with its class default. A fresh record is the class defaults.
struct MenuUiStateValues {
    // Seconds of one step of the menu and results animations, and the extra delay of the
    // results' experience-bar sequence.
    float menuAnimTime = 0.3f;
    float menuAnimDelay = 0.1f;
    // One-shot requests served when the menu starts.
    bool openCareerOnMenu = false;
    bool openGarageOnMenu = false;
    // 1-based id of the bike at which the garage opens.
    int garageBikeId = 1;
    bool isGarageOpen = false;
    bool isPaintPanelOpen = false;
    bool isDecalPanelOpen = false;

    bool operator==(const MenuUiStateValues&) const = default;
};

// The record, and each of its fields under its own name: code reads and writes
// MenuUiState::openCareerOnMenu, a reset or a copy of the whole goes through `values`.
struct MenuUiState {
    static inline MenuUiStateValues values{};

    static inline auto& menuAnimTime = values.menuAnimTime;
    static inline auto& menuAnimDelay = values.menuAnimDelay;
    static inline auto& openCareerOnMenu = values.openCareerOnMenu;
    static inline auto& openGarageOnMenu = values.openGarageOnMenu;
    static inline auto& garageBikeId = values.garageBikeId;
    static inline auto& isGarageOpen = values.isGarageOpen;
    static inline auto& isPaintPanelOpen = values.isPaintPanelOpen;
    static inline auto& isDecalPanelOpen = values.isDecalPanelOpen;

    // Puts every field back to its class default (tests).
    static void ResetToClassDefaults() { values = {}; }
};

}  // namespace game
