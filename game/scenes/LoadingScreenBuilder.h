#pragma once
// The look the first screen and the loading screen share: a canvas with the title over a night
// road and a progress bar with its caption and percentage. The screens' components are added
// by the scene builders, which bind them to the bar and the label returned here.
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game::LoadingScreenBuilder {

struct Parts {
    engine::Object* canvas = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* percent = nullptr;
};

// The screen on a canvas object of this name, with this caption over its bar.
Parts Build(const char* name, const char* caption);

}  // namespace game::LoadingScreenBuilder
