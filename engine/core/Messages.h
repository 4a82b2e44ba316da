#pragma once
// Calling a handler by its name on an object: every component of the object that takes
// messages (MessageTarget) and is not being destroyed is offered the name, in component order,
// whether or not it is enabled; an inactive or destroyed object takes none. A name that no
// component answers is reported with a warning, once per object and name.
//
//   Messages::Send(popup, names::kPopupClosed);
//   Messages::SendDelayed(*this, std::string(names::kPopupClosed), length);  // later, on game time
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Object;

class Messages {
public:
    // Returns how many components took it.
    static int Send(Object* object, std::string_view name);
    // Sends the name to the owner's object after `delaySeconds` of game time (so it waits
    // while the time scale is 0), from a timed sequence of `owner`: the call is dropped when
    // the owner is destroyed or its object deactivated first. A delay of zero or less sends it
    // on the next frame. Refused (a null handle) when the owner's object is inactive.
    static RoutineHandle SendDelayed(Component& owner, std::string name, float delaySeconds);
    // Forgets which missing names were reported.
    static void Reset();
};

}  // namespace engine
