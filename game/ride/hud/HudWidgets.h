#pragma once
// Null-safe writes to the display's widgets: every widget is a scene reference that a scene may
// leave unset, so the ride's managers go through these instead of testing each one.
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::HudWidgets {

inline void SetShown(const engine::Ref<engine::Object>& widget, bool shown) {
    if (engine::Object* o = widget.Get()) o->SetActive(shown);
}

// Shown afresh: off and on again, so that what plays when it appears plays from the start.
inline void ShowAgain(const engine::Ref<engine::Object>& widget) {
    if (engine::Object* o = widget.Get()) {
        o->SetActive(false);
        o->SetActive(true);
    }
}

inline bool IsShown(const engine::Ref<engine::Object>& widget) {
    const engine::Object* o = widget.Get();
    return o && o->activeSelf();
}

// Unchanged texts are left alone, so that a label refreshed every step is laid out only when
// what it shows changes.
inline void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    engine::Text* t = label.Get();
    if (t && t->text != text) t->text = std::move(text);
}

inline std::string LabelOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* t = label.Get();
    return t ? t->text : std::string();
}

inline void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.Get()) i->fillAmount = fill;
}

inline void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
}

}  // namespace game::HudWidgets
