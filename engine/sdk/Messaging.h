#pragma once
// Push messaging: the registration token and the messages that arrive. Every listener added
// hears every later event (a listener added twice hears it twice). The token comes the
// scenario's delay after the first token listener is added; messages come at the scenario's
// times; tests raise either whenever they like.
#include <functional>
#include <map>
#include <string>

namespace engine::sdk {

struct MessagingToken {
    std::string token;
};

struct MessagingMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

class Messaging {
public:
    static int AddTokenReceived(std::function<void(const MessagingToken&)> listener);
    static int AddMessageReceived(std::function<void(const MessagingMessage&)> listener);
    static void RemoveTokenReceived(int id);
    static void RemoveMessageReceived(int id);

    // Raise the events at the start of the next frame, as the service would (tests).
    static void SendToken(std::string token);
    static void SendMessage(MessagingMessage message);
};

}  // namespace engine::sdk
