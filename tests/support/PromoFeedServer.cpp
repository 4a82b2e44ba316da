/*
 * Answers every GET through one catch-all route, whose handler first counts the request, then
 * looks for a reply set with Serve, and after that tries redirects, pictures and the feed, ending
 * in a 404. The test's thread and the server's threads share the replies and the counts under one
 * mutex. The feed is read from disk again for each request, whereas a picture is drawn once and
 * kept.
 */
#include "support/PromoFeedServer.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "support/PromoPictures.h"

namespace testsupport {

namespace {

constexpr const char* kBasePlaceholder = "{{base}}";

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Each picture is drawn once a process.
std::string Picture(const std::string& path, int width, int height, int theme) {
    static std::mutex mutex;
    static std::map<std::string, std::string> drawn;
    // Held while drawing too, so a second request for the same picture waits for the first instead
    // of drawing it again. The path alone is a sufficient key, since Answer derives size and theme
    // from it.
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = drawn.find(path);
    if (it == drawn.end()) it = drawn.emplace(path, PromoPicturePng(width, height, theme)).first;
    return it->second;
}

}  // namespace

std::string PromoFeedServer::DefaultFixtureDir() {
#ifdef OVERTAKE_SOURCE_DIR
    return std::string(OVERTAKE_SOURCE_DIR) + "/tests/fixtures/promotion";
#else
    return "tests/fixtures/promotion";
#endif
}

PromoFeedServer::PromoFeedServer(std::string fixtureDir) : fixtureDir_(std::move(fixtureDir)) {
    server_.routes().Get(R"(/.*)", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
}

bool PromoFeedServer::Start(int port) {
    if (port == 0) return server_.Start();
    return server_.StartOn(port);
}

std::string PromoFeedServer::FeedText() const {
    // Url("") holds the bound port, so the links are right only after Start.
    return ReplaceAll(ReadText(fixtureDir_ + "/feed.json"), kBasePlaceholder, Url(""));
}

void PromoFeedServer::Serve(const std::string& path, std::string body, int status, std::string contentType) {
    const std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = Reply{std::move(body), status, std::move(contentType)};
}

int PromoFeedServer::Hits(const std::string& path) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void PromoFeedServer::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Counted before an answer is chosen, so redirects and 404s count as well.
        ++hits_[path];
        if (const auto it = replies_.find(path); it != replies_.end()) {
            response.status = it->second.status;
            response.set_content(it->second.body, it->second.contentType);
            return;
        }
    }
    static const std::regex kRedirect(R"(/redirect/(\d+)(/.*))");
    static const std::regex kPicture(R"(/pictures/(harbour|summit)-(popup|button)\.png)");
    std::smatch match;
    if (std::regex_match(path, match, kRedirect)) {
        const int left = std::stoi(match[1]);
        // Counts down in the path: "/redirect/2/feed.json" leads to "/redirect/1/feed.json", and
        // that to "/feed.json", two redirects in all. Each step is a request with its own entry in
        // the hit counts.
        response.set_redirect(Url(left <= 1 ? std::string(match[2]) : "/redirect/" + std::to_string(left - 1) + std::string(match[2])));
    } else if (std::regex_match(path, match, kPicture)) {
        const int theme = match[1] == "summit" ? 1 : 0;
        const bool popup = match[2] == "popup";
        response.set_content(Picture(path, popup ? kPopupWidth : kButtonWidth, popup ? kPopupHeight : kButtonHeight, theme),
                             "image/png");
    } else if (path == "/feed.json") {
        response.set_content(FeedText(), "application/json");
    } else {
        response.status = 404;
        response.set_content("<html><body><h1>Not Found</h1></body></html>", "text/html");
    }
}

}  // namespace testsupport
