#pragma once
// The debug console's services panel: the online services' and the promotion's state as lines
// of text, read again twice a second (real time) while the panel is shown.
// Works in: OnEnable, Update.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class Text; }

namespace game {

class ServicesStatus : public engine::Component {
public:
    engine::Ref<engine::Text> status;

    // The lines the panel shows now.
    static std::string Describe();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    float nextRefresh_ = 0.0f;
};

}  // namespace game
