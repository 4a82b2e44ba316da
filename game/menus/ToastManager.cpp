/*
 * Keeps the latest message in one function-local static string, created on first use, which every
 * method here goes through.
 */
#include "game/menus/ToastManager.h"

#include "engine/core/Log.h"

namespace game {

namespace {
std::string& Last() {
    static std::string last;
    return last;
}
}  // namespace

void ToastManager::ShowToast(std::string_view text) {
    // Copied before it is assigned, so the text may even be a view of lastToast itself.
    Last() = std::string(text);
    engine::Log::Info(std::string("Toast: ") + Last());
}

const std::string& ToastManager::lastToast() { return Last(); }

void ToastManager::ResetToClassDefaults() { Last().clear(); }

}  // namespace game
