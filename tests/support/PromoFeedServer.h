#pragma once
// The promotion feed of tests/fixtures/promotion/feed.json and its pictures, served on
// 127.0.0.1 (LoopbackServer): "/feed.json" (its links pointing back at this server),
// "/pictures/<game>-popup.png" and "/pictures/<game>-button.png" for the games harbour and
// summit. Any path can be given another answer (Serve), and "/redirect/<n>/<path>" answers
// with n redirects before <path>. Used by the promotion's tests and by the promo_feed_server
// tool for trying the feed by hand.
#include <map>
#include <mutex>
#include <string>

#include "support/LoopbackServer.h"

namespace testsupport {

class PromoFeedServer {
public:
    // Sizes of the served pictures.
    static constexpr int kPopupWidth = 960, kPopupHeight = 540;
    static constexpr int kButtonWidth = 360, kButtonHeight = 120;

    explicit PromoFeedServer(std::string fixtureDir = DefaultFixtureDir());

    // Binds to `port` on 127.0.0.1 (0: a free one) and serves on its own thread.
    bool Start(int port = 0);
    int port() const { return server_.port(); }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    std::string FeedUrl() const { return Url("/feed.json"); }
    // The fixture feed as served (its "{{base}}" replaced by this server's address).
    std::string FeedText() const;

    // From now on `path` answers with this body and status.
    void Serve(const std::string& path, std::string body, int status = 200,
               std::string contentType = "application/json");
    // Requests that reached the server, by path.
    int Hits(const std::string& path) const;

    // The folder of the fixture feed in the source tree.
    static std::string DefaultFixtureDir();

private:
    struct Reply {
        std::string body;
        int status = 200;
        std::string contentType;
    };
    void Answer(const httplib::Request& request, httplib::Response& response);

    std::string fixtureDir_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hits_;
    LoopbackServer server_;
};

}  // namespace testsupport
