// The permission stand-in headless: already granted, each answer, no answer, and what is kept
// across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Permissions.h"
#include "support/ServicesFixture.h"

namespace {

using namespace engine::sdk;

constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

class PermissionsTest : public testsupport::ServicesFixture {
protected:
    // Collects the answers of all requests in order. A row clears it before its first request and
    // again before the restart, so each comparison sees one request only.
    std::vector<std::string> answers;
    // Each callback adds its own prefix, so the text shows which of the three was called and with
    // which permission.
    void Request() {
        PermissionCallbacks callbacks;
        callbacks.permissionGranted = [this](const std::string& p) { answers.push_back("granted " + p); };
        callbacks.permissionDenied = [this](const std::string& p) { answers.push_back("denied " + p); };
        callbacks.permissionDeniedAndDontAskAgain = [this](const std::string& p) { answers.push_back("never " + p); };
        Permissions::RequestUserPermission(kNotifications, callbacks);
    }
};

TEST_F(PermissionsTest, EachAnswerReachesItsCallbackAfterItsDelayAndIsKept) {
    struct Row {
        const char* name;
        PermissionAnswer answer;
        const char* heard;  // empty: nothing
        bool grantedAfter;
        const char* nextRequestHeard;  // on a restart: what a new request hears at once
    };
    const Row rows[] = {
        {"grant", PermissionAnswer::Grant, "granted", true, "granted"},
        {"deny", PermissionAnswer::Deny, "denied", false, ""},
        {"deny, don't ask again", PermissionAnswer::DenyAndDontAskAgain, "never", false, "never"},
        {"no answer", PermissionAnswer::None, "", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answers.clear();
        // The permission must be taken away explicitly, since a headless run grants it by default
        // and there would be nothing to ask.
        const ScenarioBuilder scenario = ScenarioBuilder().PermissionGranted(false).PermissionAnswered(row.answer, 2.0);
        Fresh(scenario);
        EXPECT_FALSE(Permissions::HasUserAuthorizedPermission(kNotifications));
        Request();
        // The waits bracket the 2.0 s delay: silence at 1.9 s, the answer by 2.1 s.
        Wait(1.9);
        EXPECT_TRUE(answers.empty()) << "not before its delay";
        Wait(0.2);
        // The row without an answer expects an empty list: no callback is called, not even the one
        // for a denial.
        EXPECT_EQ(answers, row.heard[0] == '\0' ? std::vector<std::string>{}
                                                : std::vector<std::string>{std::string(row.heard) + " " + kNotifications});
        EXPECT_EQ(Permissions::HasUserAuthorizedPermission(kNotifications), row.grantedAfter);

        // A restart as in a window, where the answer kept decides (the scenario would answer
        // a question only headless).
        answers.clear();
        // The empty scenario says nothing about the permission, so what is read here comes from
        // the answer kept by the run before.
        Restart({}, ServiceMode::Window);
        EXPECT_EQ(Permissions::HasUserAuthorizedPermission(kNotifications), row.grantedAfter);
        // Only a grant or a "don't ask again" settles later requests. After a plain denial or no
        // answer the question is still open, so those rows make no new request.
        if (row.nextRequestHeard[0] != '\0') {
            Request();
            Frame();
            EXPECT_EQ(answers, (std::vector<std::string>{std::string(row.nextRequestHeard) + " " + kNotifications}))
                << "answered without asking";
        }
    }
}

TEST_F(PermissionsTest, HeadlessWithoutAScenarioThePermissionIsGranted) {
    Start();
    EXPECT_TRUE(Permissions::HasUserAuthorizedPermission(kNotifications));
    // Even a plain query leaves a line in the log, and the single line shows that nothing was
    // requested.
    EXPECT_EQ(Lines("permission"), (std::vector<std::string>{std::string("has ") + kNotifications}));
}

}  // namespace
