/*
 * Keeps the text of the latest toast and either shows it on a panel or writes it to the log. Awake
 * settles which manager does the showing and gives a manager without a panel a built one. A
 * request stores its text first, then goes to that manager's routine if it is active, else to the
 * log. The routine waits, switches the panel on and fills in the label; hiding is left to the
 * component added to the panel.
 */
#include "game/menus/navigation/ToastManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/AdNotAvailableMessage.h"
#include "game/resources/FlowTexts.h"
#include "game/resources/ToastLayout.h"

namespace game {

namespace {

// The toast comes up a moment after it is asked for (after the tap that asked for it).
constexpr float kToastDelay = 0.2f;

std::string& Last() {
    static std::string last;
    return last;
}

}  // namespace

void ToastManager::Awake() {
    if (!instance) instance = this;
    if (!AdrewardMessage) AdrewardMessage = MakePanel(transform(), ToastLayout::kAnchor, ToastLayout::kPosition);
}

engine::Object* ToastManager::MakePanel(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position) {
    namespace L = ToastLayout;
    engine::RectTransform* pill = engine::RectTransform::Create(FlowTexts::kToastObject, &parent);
    pill->SetAnchors(anchor, anchor);
    pill->SetSizeDelta(L::kSize);
    pill->SetAnchoredPosition(position);
    auto* background = pill->gameObject()->AddComponent<engine::Image>();
    background->sprite = engine::Sprites::Get(engine::SpriteId::Pill);
    background->type = engine::Image::Type::Sliced;
    background->color = L::kBackground;
    background->raycastTarget = false;

    engine::RectTransform* label = engine::RectTransform::Create(FlowTexts::kToastLabelObject, pill);
    label->StretchToParent();
    // The right offset is negative because it is measured from the parent's right edge, so the
    // text keeps the same inset on both sides.
    label->SetOffsetMin({L::kTextInset, 0.0f});
    label->SetOffsetMax({-L::kTextInset, 0.0f});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->fontSize = L::kFontSize;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = L::kMinFontSize;
    text->resizeTextMaxSize = L::kFontSize;
    text->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text->color = L::kTextColour;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;

    // Hidden before its hider is added, so that the hider starts with the first toast.
    pill->gameObject()->SetActive(false);
    pill->gameObject()->AddComponent<AdNotAvailableMessage>();
    return pill->gameObject();
}

void ToastManager::ShowToast(std::string_view text) {
    Last() = std::string(text);
    ToastManager* shower = instance.Get();
    if (shower == nullptr || !shower->isActiveAndEnabled()) {
        engine::Log::Info(FlowTexts::kToastLogPrefix + Last());
        return;
    }
    // The routine takes its text by value, since a later request overwrites the stored one during
    // the delay: with A asked for at 0 s and B at 0.1 s, A appears at 0.2 s and B replaces it at
    // 0.3 s.
    shower->StartRoutine(shower->ToastRoutine(Last()));
}

engine::Routine ToastManager::ToastRoutine(std::string text) {
    co_await engine::WaitForSeconds{kToastDelay};
    // Looked up only after the wait, so a panel gone by then ends the routine quietly.
    engine::Object* toast = AdrewardMessage.Get();
    if (toast == nullptr) co_return;
    toast->SetActive(true);
    const auto& children = toast->transform().children();
    if (children.empty()) co_return;
    if (auto* label = children.front()->gameObject()->GetComponent<engine::Text>()) label->text = text;
}

const std::string& ToastManager::lastToast() { return Last(); }

void ToastManager::ResetToClassDefaults() { Last().clear(); }

}  // namespace game
