#pragma once
// One request on its way, for HttpClient: its libcurl handle, the body so far, the redirects
// taken and the deadline of the whole request. Internal to the net module.
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/UrlPolicy.h"

namespace engine::detail {

class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    HttpTransfer(std::shared_ptr<HttpRequest::State> state, std::weak_ptr<char> owner, bool owned,
                 HttpCallback onDone, const HttpOptions& options, int startFrame);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Starts fetching the allowed address of `check` on `multi`.
    void Start(CURLM* multi, const UrlCheck& check);
    // libcurl reports that the current leg ended with `code`: a redirect leads on to its target
    // (the transfer goes on), anything else finishes the transfer.
    void LegEnded(CURLM* multi, CURLcode code, bool allowLoopbackHttp);
    // Finishes with an error (taking the handle off `multi` when it is on it).
    void Fail(CURLM* multi, HttpError error, std::string text);

    bool finished() const { return finished_; }
    // Its owner is gone or its handle was cancelled: it ends without a word.
    bool Abandoned() const;
    int startFrame() const { return startFrame_; }
    // Later than the whole request may take, with a margin for libcurl's own timers to fire.
    bool Overdue(Clock::time_point now) const;
    // Hands the response to the handle and the callback.
    void Deliver();

    static HttpTransfer* Of(CURL* easy);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    bool StartLeg(CURLM* multi, const std::string& url);
    void Succeed(CURLM* multi, int status);
    void Detach(CURLM* multi);

    std::shared_ptr<HttpRequest::State> state_;
    std::weak_ptr<char> owner_;
    bool owned_;
    HttpCallback onDone_;
    HttpOptions options_;
    int startFrame_;
    Clock::time_point deadline_;

    CURL* easy_ = nullptr;
    bool attached_ = false;
    std::string scheme_;
    std::string url_;
    int redirects_ = 0;
    std::string body_;
    bool overCap_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    bool finished_ = false;
    HttpResponse response_;
};

}  // namespace engine::detail
