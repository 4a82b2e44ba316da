// Handlers called by their names, at once and after a delay of game time.
#include "engine/core/Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTarget.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Messages;
using engine::Object;

// Answers two names by writing its object's name and the message to a list the test shares.
// Returning false for other names marks them as unhandled, which is what keeps them out of Send's
// count.
class Popup : public engine::Component, public engine::MessageTarget {
public:
    // Must be set before a handled name can arrive, since OnMessage writes through it without a
    // check.
    std::vector<std::string>* heard = nullptr;
    bool OnMessage(std::string_view name) override {
        if (name != "OnClosed" && name != "OnOpened") return false;
        heard->push_back(gameObject()->name() + " " + std::string(name));
        return true;
    }
};

class MessagesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::echoToStderr = false;
        warnings = 0;
        engine::Log::Subscribe([this](const std::string&, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) ++warnings;
        });
        popup = Object::Create("Popup")->AddComponent<Popup>();
        popup->heard = &heard;
    }
    static void Frame(float dt = 0.1f) { engine::Engine::Frame(dt); }
    Popup* popup = nullptr;
    std::vector<std::string> heard;
    int warnings = 0;
};

TEST_F(MessagesTest, ANameReachesEveryComponentThatHasItsHandler) {
    auto* second = popup->gameObject()->AddComponent<Popup>();
    second->heard = &heard;
    second->SetEnabled(false);  // disabled components take calls by name too
    // Send returns how many components answered. Both Popups sit on one object, so the count is 2
    // and the two lines carry the same object name.
    EXPECT_EQ(Messages::Send(popup->gameObject(), "OnClosed"), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Popup OnClosed", "Popup OnClosed"}));
    // A name nobody answers is reported once.
    EXPECT_EQ(Messages::Send(popup->gameObject(), "OnTypo"), 0);
    EXPECT_EQ(Messages::Send(popup->gameObject(), "OnTypo"), 0);
    EXPECT_EQ(warnings, 1);
    // An inactive object takes none.
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(Messages::Send(popup->gameObject(), "OnClosed"), 0);
    EXPECT_EQ(Messages::Send(nullptr, "OnClosed"), 0);
}

TEST_F(MessagesTest, ADelayedCallComesOnceAfterItsGameTimeAndWaitsOutAPause) {
    // 0.35 s falls between the third frame (0.3 s) and the fourth (0.4 s), so rounding in the 0.1
    // s steps cannot change which frame makes the call.
    ASSERT_TRUE(Messages::SendDelayed(*popup, "OnClosed", 0.35f));
    Frame();
    Frame();
    Frame();
    EXPECT_TRUE(heard.empty()) << "0.3 s in";
    engine::Time::timeScale = 0.0f;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(heard.empty()) << "paused";
    engine::Time::timeScale = 1.0f;
    // The ten paused frames added no game time, so 0.05 s are still owed and one frame of 0.1 s
    // covers them.
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Popup OnClosed"}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(MessagesTest, ADelayedCallIsDroppedWhenItsOwnerGoesFirst) {
    Messages::SendDelayed(*popup, "OnClosed", 0.5f);
    Object::Destroy(popup->gameObject(), 0.2f);
    // The object goes at 0.2 s and the call would be due at 0.5 s. Ten frames reach 1.0 s, so a
    // call that outlived its owner would show.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(heard.empty());
    // An owner on an inactive object cannot start one.
    Popup* other = Object::Create("Other")->AddComponent<Popup>();
    other->heard = &heard;
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(Messages::SendDelayed(*other, "OnClosed", 0.1f));
}

}  // namespace
