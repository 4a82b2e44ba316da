/*
 * Builds the consent card on the overlay, attaches the dialog component to the card's parent and
 * wires both buttons to Answer, each with its own value.
 */
#include "engine/sdk/ConsentDialog.h"

#include "engine/core/Object.h"
#include "engine/sdk/Overlay.h"
#include "engine/sdk/OverlayLayout.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine::sdk {

namespace L = OverlayLayout;
namespace T = StandInTexts;

ConsentDialog* ConsentDialog::Open(std::function<void(ConsentAnswer)> onAnswer) {
    RectTransform* card = Overlay::OpenDialog("ConsentDialog", L::kConsentCard, T::kConsentTitle, T::kConsentBody, 190);
    auto* dialog = card->parent()->gameObject()->AddComponent<ConsentDialog>();
    // Stored before the buttons exist, so a press finds the callback in place.
    dialog->onAnswer_ = std::move(onAnswer);
    const float y = L::kDialogPadding + L::kDialogButton.y * 0.5f;
    // Half a button plus 12 to either side of the middle leaves a gap of 24: at a width of 200, x
    // is 112 and the buttons span -212 to -12 and 12 to 212.
    const float x = L::kDialogButton.x * 0.5f + 12;
    dialog->refuse_ = Overlay::AddButton(Overlay::Rect(*card, "Refuse", {0.5f, 0}, {0.5f, 0.5f}, {-x, y}, L::kDialogButton),
                                         L::kSecondary, T::kConsentRefuse, L::kTextDark,
                                         [dialog] { dialog->Answer(ConsentAnswer::Refuse); });
    dialog->accept_ = Overlay::AddButton(Overlay::Rect(*card, "Accept", {0.5f, 0}, {0.5f, 0.5f}, {x, y}, L::kDialogButton),
                                         L::kPrimary, T::kConsentAccept, L::kTextLight,
                                         [dialog] { dialog->Answer(ConsentAnswer::Accept); });
    return dialog;
}

// Searched for on each call, so no pointer has to be cleared when the dialog closes.
ConsentDialog* ConsentDialog::Current() { return Object::FindFirstObjectOfType<ConsentDialog>(); }

}  // namespace engine::sdk
