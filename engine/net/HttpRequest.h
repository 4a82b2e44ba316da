#pragma once
// One HTTP GET as its caller sees it: the options it was sent with, its response, and a handle
// to ask whether the response has come (see HttpClient).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpOptions {
    static constexpr int kDefaultConnectTimeoutMs = 10'000;
    static constexpr int kDefaultTimeoutMs = 30'000;
    static constexpr std::size_t kDefaultMaxBodyBytes = 2u * 1024u * 1024u;
    static constexpr int kMaxRedirects = 3;

    // Milliseconds to connect to each server on the way.
    int connectTimeoutMs = kDefaultConnectTimeoutMs;
    // Milliseconds for the whole request, redirects included.
    int timeoutMs = kDefaultTimeoutMs;
    // A larger body ends the request with TooLarge.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

enum class HttpError {
    None,        // an answer came: see status and body
    Refused,     // the address is not one that is fetched (UrlPolicy), before any connection
    Connection,  // no answer: no connection, a broken one, a TLS failure
    TimedOut,    // no whole answer within the time-outs
    TooLarge,    // the body is longer than maxBodyBytes
    Redirect,    // more than kMaxRedirects redirects, or one to another scheme or a refused address
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // what went wrong, for the log; empty when an answer came
    int status = 0;         // the HTTP status of the answer (any status, 404 and 500 included)
    std::string body;
    std::string url;        // where the answer came from, after any redirects

    bool IsError() const { return error != HttpError::None; }
};

// Called on the main thread with the response, once.
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpRequest {
public:
    // No request.
    HttpRequest() = default;

    bool IsValid() const { return state_ != nullptr; }
    // Its response has been delivered (never, for a request that ended quietly).
    bool IsDone() const { return state_ && state_->done; }
    // The response once done; an empty response before.
    const HttpResponse& Response() const;
    // Ends the request quietly: no callback, never done. Nothing when it is done already.
    void Cancel();

    // Shared between the handle and the client.
    struct State {
        std::uint64_t id = 0;
        bool done = false;
        bool cancelled = false;
        HttpResponse response;
    };
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
