/*
 * Builds the permission question on the overlay and turns a press on one of its three buttons into
 * a call of Answer with that button's value. Open stores the caller's callback before any button
 * exists, then stacks the buttons from the bottom up. Current searches the live objects instead of
 * keeping a pointer.
 */
#include "engine/sdk/PermissionDialog.h"

#include "engine/core/Object.h"
#include "engine/sdk/Overlay.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdk {

namespace L = OverlayLayout;
namespace T = StandInTexts;

PermissionDialog* PermissionDialog::Open(std::function<void(PermissionAnswer)> onAnswer) {
    RectTransform* card =
        Overlay::OpenDialog("PermissionDialog", L::kPermissionCard, T::kPermissionTitle, T::kPermissionBody, 60);
    // Attached to the full-screen parent, so the dialog's object holds the backdrop as well as the
    // card.
    auto* dialog = card->parent()->gameObject()->AddComponent<PermissionDialog>();
    dialog->onAnswer_ = std::move(onAnswer);
    const float step = L::kStackedButton.y + 14;
    // The centre of the lowest button: 36 + 28 = 64. Each step adds 70, so the others sit at 134
    // and 204.
    float y = L::kDialogPadding + L::kStackedButton.y * 0.5f;
    // Takes `y` by reference and moves it on, so the order of the calls is the order on screen
    // from the bottom. The click handler copies `dialog` and `answer`, because it runs after Open
    // has returned.
    auto add = [&](const char* name, const char* label, bool primary, PermissionAnswer answer) {
        Button* b = Overlay::AddButton(Overlay::Rect(*card, name, {0.5f, 0}, {0.5f, 0.5f}, {0, y}, L::kStackedButton),
                                       primary ? L::kPrimary : L::kSecondary, label,
                                       primary ? L::kTextLight : L::kTextDark, [dialog, answer] { dialog->Answer(answer); });
        y += step;
        return b;
    };
    dialog->never_ = add("Never", T::kPermissionNever, false, PermissionAnswer::DenyAndDontAskAgain);
    dialog->deny_ = add("Deny", T::kPermissionDeny, false, PermissionAnswer::Deny);
    dialog->allow_ = add("Allow", T::kPermissionAllow, true, PermissionAnswer::Grant);
    return dialog;
}

PermissionDialog* PermissionDialog::Current() { return Object::FindFirstObjectOfType<PermissionDialog>(); }

}  // namespace engine::sdk
