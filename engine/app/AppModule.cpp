/*
 * Provides one shared module, built on the first call, whose reset restores the application facts
 * and then the clock.
 */
#include "engine/app/AppModule.h"

#include "engine/app/Application.h"
#include "engine/app/Clock.h"

namespace engine {

namespace {
class App final : public Module {
public:
    std::string_view Name() const override { return "app"; }
    void Reset() override {
        Application::Reset();
        Clock::Reset();
    }
};
}  // namespace

Module& AppModule() {
    static App module;
    return module;
}

}  // namespace engine
