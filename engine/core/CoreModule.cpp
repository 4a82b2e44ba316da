/*
 * Resets time, random streams, log and messages together as one engine module, whose single
 * instance is built on the first call of CoreModule.
 */
#include "engine/core/CoreModule.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
class Core final : public Module {
public:
    std::string_view Name() const override { return "core"; }
    void Reset() override {
        Time::Reset();
        Random::ResetToClassDefaults();
        Log::Reset();
        Messages::Reset();
    }
};
}  // namespace

Module& CoreModule() {
    static Core module;
    return module;
}

}  // namespace engine
