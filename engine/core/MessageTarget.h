#pragma once
// Components that take calls by a handler's name (an animation event's, a delayed call's, a
// scene's binding) derive from Component and from this interface, and answer the names they
// have a handler for. See Messages.
#include <string_view>

namespace engine {

class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // Runs the handler called `name`; false when the component has none of that name.
    virtual bool OnMessage(std::string_view name) = 0;
};

}  // namespace engine
