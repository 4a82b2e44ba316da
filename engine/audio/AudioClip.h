#pragma once
// A sound: its name and length. The desktop backend attaches the samples.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds

    static std::shared_ptr<AudioClip> Make(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }
};

}  // namespace engine
