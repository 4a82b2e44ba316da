/*
 * Answers permission queries and requests from two flags that StartPermissions sets. A request
 * takes one of three routes: an answer already known, the dialog in a window, or the scenario's
 * answer after its delay. All three queue Deliver, which updates the flags, stores and records the
 * answer, and calls the matching callback. The permission's name is passed along but selects
 * nothing: one answer covers every name.
 */
#include "engine/sdk/Permissions.h"

#include "engine/sdk/CallRecord.h"
#include "engine/sdk/PermissionDialog.h"
#include "engine/sdk/ServiceQueue.h"
#include "engine/sdk/ServiceStore.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInState.h"
#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

constexpr const char* kService = "permission";
constexpr const char* kStateKey = "state";
// These words are both written to the store and compared at the next start, so changing one makes
// answers kept earlier unrecognised.
constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";
constexpr const char* kNever = "deniedAndDontAskAgain";

struct State {
    bool granted = false;
    bool neverAsk = false;
};

State& S() {
    static State state;
    return state;
}

const char* Name(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Grant: return kGranted;
        case PermissionAnswer::Deny: return kDenied;
        case PermissionAnswer::DenyAndDontAskAgain: return kNever;
        case PermissionAnswer::None: return "none";
    }
    return "none";
}

// An answer of None changes nothing and calls nobody, so the requester hears no reply. Otherwise
// the state is updated and stored first, so a callback that queries the permission sees the new
// answer.
void Deliver(PermissionAnswer answer, const std::string& permission, const PermissionCallbacks& callbacks) {
    if (answer == PermissionAnswer::None) return;
    State& s = S();
    // Both flags are set from the one answer, so they are never both true. A plain denial clears
    // both, and the next request asks again.
    s.granted = answer == PermissionAnswer::Grant;
    s.neverAsk = answer == PermissionAnswer::DenyAndDontAskAgain;
    ServiceStore::Write(StandInTexts::kPermissionFile, {{kStateKey, Name(answer)}});
    CallRecord::Add(kService, "answered", std::string(Name(answer)) + " " + permission);
    const auto& callback = answer == PermissionAnswer::Grant  ? callbacks.permissionGranted
                           : answer == PermissionAnswer::Deny ? callbacks.permissionDenied
                                                              : callbacks.permissionDeniedAndDontAskAgain;
    if (callback) callback(permission);
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) {
    CallRecord::Add(kService, "has", std::string(permission));
    return S().granted;
}

void Permissions::RequestUserPermission(std::string_view permissionName, PermissionCallbacks callbacks) {
    // The view may not outlive this call, while the queued actions and the dialog need the name
    // later.
    const std::string permission(permissionName);
    CallRecord::Add(kService, "request", permission);
    const State& s = S();
    if (s.granted || s.neverAsk) {
        // Answered without asking.
        const PermissionAnswer known = s.granted ? PermissionAnswer::Grant : PermissionAnswer::DenyAndDontAskAgain;
        // Queued even though the answer is known, so the callback comes through the queue as on
        // the other routes.
        ServiceQueue::After(0.0, [known, permission, callbacks] { Deliver(known, permission, callbacks); });
        return;
    }
    if (Services::windowed()) {
        PermissionDialog::Open([permission, callbacks](PermissionAnswer answer) {
            ServiceQueue::After(0.0, [answer, permission, callbacks] { Deliver(answer, permission, callbacks); });
        });
        return;
    }
    const PermissionScenario& p = Services::scenario().permission;
    const PermissionAnswer answer = p.answer;
    ServiceQueue::After(p.answerDelay, [answer, permission, callbacks] { Deliver(answer, permission, callbacks); });
}

// The scenario's own `granted` value wins. Without one, a windowed run is granted only if the kept
// word says so, and any other run is granted outright.
void detail::StartPermissions() {
    State& s = S();
    const PermissionScenario& p = Services::scenario().permission;
    const std::string kept = ServiceStore::Read(StandInTexts::kPermissionFile)[kStateKey];
    s.granted = p.granted.value_or(Services::windowed() ? kept == kGranted : true);
    // A kept refusal counts only while the permission is not granted. With the scenario's
    // `granted` false and "deniedAndDontAskAgain" kept, requests are refused without asking.
    s.neverAsk = !s.granted && kept == kNever;
}

// Clears memory only; the stored answer remains for the next StartPermissions to read.
void detail::ResetPermissions() { S() = State{}; }

}  // namespace engine::sdk
