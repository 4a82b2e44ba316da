#pragma once
// Runtime permissions of the device (the game asks for one: posting notifications). A request
// is answered by one of three callbacks: granted, denied, or denied with "don't ask again"; or
// by none when the player never answers. In a window the question is a dialog with those three
// answers; headless the scenario answers after its delay. A grant, and a "don't ask again"
// (later requests are denied that way at once, without asking), are kept in the data folder
// across runs.
#include <functional>
#include <string>
#include <string_view>

namespace engine::sdk {

struct PermissionCallbacks {
    std::function<void(const std::string& permission)> permissionGranted;
    std::function<void(const std::string& permission)> permissionDenied;
    std::function<void(const std::string& permission)> permissionDeniedAndDontAskAgain;
};

class Permissions {
public:
    static bool HasUserAuthorizedPermission(std::string_view permission);
    static void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks);
};

}  // namespace engine::sdk
