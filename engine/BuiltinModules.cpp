// The engine's built-in modules, registered once when the module registry is first used. A new
// module adds one line here; the frame loop itself knows none of them.
#include "engine/anim/AnimModule.h"
#include "engine/app/AppModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/backend/AudioPlaybackModule.h"
#include "engine/core/CoreModule.h"
#include "engine/input/InputModule.h"
#include "engine/net/NetModule.h"
#include "engine/particles/ParticleModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/sdk/SdkModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIModule.h"

namespace engine::detail {

void RegisterBuiltinModules() {
    // Reset runs in reverse order: the core's log and clocks go back last.
    Modules::Register(CoreModule());
    Modules::Register(AppModule());
    Modules::Register(InputModule());
    Modules::Register(NetModule());
    Modules::Register(PhysicsModule());
    Modules::Register(AnimModule());
    Modules::Register(ParticleModule());
    Modules::Register(RenderModule());
    Modules::Register(AudioModule());
    Modules::Register(AudioPlaybackModule());
    Modules::Register(UIModule());
    Modules::Register(TweenModule());
    Modules::Register(SdkModule());
}

}  // namespace engine::detail
