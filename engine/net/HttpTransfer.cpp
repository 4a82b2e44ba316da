/*
 * Carries one GET from its first connection to its callback, one leg per address visited. Start
 * sets up a single easy handle, StartLeg puts it on the multi handle, and LegEnded takes it off
 * again and either starts the next leg or finishes through Succeed or Fail. Those two only store
 * the response; Deliver hands it over as a separate step. One deadline, fixed at construction,
 * spans all legs.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace engine::detail {

namespace {

// How long past its deadline a transfer may go before the client gives up on libcurl's timers.
constexpr auto kOverdueMargin = std::chrono::seconds(1);

// 300 and 304 are left out, so they reach the caller as ordinary answers.
bool IsRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// The deadline runs from here, not from Start. A zero or negative timeoutMs counts as 1 ms.
HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest::State> state, std::weak_ptr<char> owner, bool owned,
                           HttpCallback onDone, const HttpOptions& options, int startFrame)
    : state_(std::move(state)), owner_(std::move(owner)), owned_(owned), onDone_(std::move(onDone)),
      options_(options), startFrame_(startFrame),
      deadline_(Clock::now() + std::chrono::milliseconds(std::max(1, options.timeoutMs))) {}

HttpTransfer::~HttpTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
}

// Gets back the pointer that Start stored with CURLOPT_PRIVATE. It is a raw pointer, so the
// transfer must stay at one address while its handle is in use.
HttpTransfer* HttpTransfer::Of(CURL* easy) {
    char* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return reinterpret_cast<HttpTransfer*>(self);
}

// An empty weak_ptr also reads as expired, so owned_ is needed to tell a request without an owner
// from one whose owner is gone.
bool HttpTransfer::Abandoned() const { return state_->cancelled || (owned_ && owner_.expired()); }

// With timeoutMs at 30000 this turns true only once more than 31 s have passed since construction.
bool HttpTransfer::Overdue(Clock::time_point now) const { return now > deadline_ + kOverdueMargin; }

// A body of exactly maxBodyBytes passes: with a cap of 100 and 90 bytes held, a chunk of 10 is
// kept and one of 11 aborts. overCap_ records the reason, because libcurl reports the abort only
// as a general write error.
std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    if (t->body_.size() + bytes > t->options_.maxBodyBytes) {
        t->overCap_ = true;
        return 0;  // anything short of `bytes` aborts the transfer
    }
    t->body_.append(data, bytes);
    return bytes;
}

// Options set here hold for every leg, since the same easy handle is reused; StartLeg sets the
// ones that change.
void HttpTransfer::Start(CURLM* multi, const UrlCheck& check) {
    scheme_ = check.scheme;
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail(multi, HttpError::Connection, "cannot start a transfer");
        return;
    }
    // libcurl copies string options, so this local need not outlive the call. The error buffer
    // below is not copied, which is why it is a member.
    const std::string agent = "Overtake/" + Application::version;
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    // Redirects are ours to follow (LegEnded), each checked against the policy.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, scheme_.c_str());
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Loopback goes straight to this machine, never through a proxy from the environment.
    if (scheme_ == "http") curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    StartLeg(multi, check.url);
}

// Returns false when the transfer has already been finished through Fail.
bool HttpTransfer::StartLeg(CURLM* multi, const std::string& url) {
    // The time left shrinks from leg to leg. Zero must not reach libcurl, where it means no
    // time-out at all.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) {
        Fail(multi, HttpError::TimedOut, "timed out after " + std::to_string(options_.timeoutMs) + " ms");
        return false;
    }
    url_ = url;
    // Drops what the previous leg left behind, so a redirect's own body neither reaches the caller
    // nor counts towards the cap.
    body_.clear();
    overCap_ = false;
    errorBuffer_[0] = '\0';
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
    // Connecting may not outlast the whole request: with 4500 ms left and a connect time-out of
    // 10000, the limit is 4500.
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min<long long>(left, std::max(1, options_.connectTimeoutMs))));
    if (curl_multi_add_handle(multi, easy_) != CURLM_OK) {
        Fail(multi, HttpError::Connection, "cannot start a transfer");
        return false;
    }
    attached_ = true;
    return true;
}

void HttpTransfer::Detach(CURLM* multi) {
    if (attached_) curl_multi_remove_handle(multi, easy_);
    attached_ = false;
}

void HttpTransfer::LegEnded(CURLM* multi, CURLcode code, bool allowLoopbackHttp) {
    // The handle has to be off the multi handle before StartLeg can add it again.
    Detach(multi);
    // The buffer holds the more specific text when libcurl wrote one; otherwise the code's general
    // description serves.
    const std::string detail = errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK: break;
        case CURLE_OPERATION_TIMEDOUT: return Fail(multi, HttpError::TimedOut, "timed out: " + detail);
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR:
            // A write error means TooLarge only if OnBody refused the chunk;
            // CURLE_FILESIZE_EXCEEDED comes from libcurl's own size limit.
            if (code == CURLE_FILESIZE_EXCEEDED || overCap_) {
                return Fail(multi, HttpError::TooLarge,
                            "the body is longer than " + std::to_string(options_.maxBodyBytes) + " bytes");
            }
            return Fail(multi, HttpError::Connection, detail);
        case CURLE_UNSUPPORTED_PROTOCOL: return Fail(multi, HttpError::Refused, detail);
        default: return Fail(multi, HttpError::Connection, detail);
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &location);
    // A redirect status without a target is delivered as a plain answer, with its status and body.
    if (!IsRedirectStatus(status) || location == nullptr) return Succeed(multi, static_cast<int>(status));

    // With a limit of 3, redirects_ is 0, 1 and 2 for the ones followed; the fourth redirect fails
    // here, so at most four addresses are fetched.
    if (redirects_ >= HttpOptions::kMaxRedirects) {
        return Fail(multi, HttpError::Redirect,
                    "more than " + std::to_string(HttpOptions::kMaxRedirects) + " redirects");
    }
    // `location` belongs to the easy handle. The check returns its own copy of the address, and
    // that copy is what the next leg fetches.
    const UrlCheck next = UrlPolicy::Check(location, allowLoopbackHttp);
    if (!next.allowed()) return Fail(multi, HttpError::Redirect, "redirect refused: " + next.refusal);
    if (next.scheme != scheme_) {
        return Fail(multi, HttpError::Redirect, "redirect refused: from " + scheme_ + " to " + next.scheme);
    }
    ++redirects_;
    StartLeg(multi, next.url);
}

void HttpTransfer::Succeed(CURLM* multi, int status) {
    Detach(multi);
    finished_ = true;
    response_.status = status;
    response_.body = std::move(body_);
    response_.url = url_;
}

// Clears the whole response first, so an error carries no status or body. The address is the last
// leg's, or empty when no leg was begun.
void HttpTransfer::Fail(CURLM* multi, HttpError error, std::string text) {
    Detach(multi);
    finished_ = true;
    response_ = {};
    response_.error = error;
    response_.errorText = std::move(text);
    response_.url = url_;
}

// The state is filled and marked done before the callback runs, so the handle already shows the
// response inside it, and a Cancel made there does nothing. Exceptions stop here and are logged,
// so they don't reach the caller of Deliver.
void HttpTransfer::Deliver() {
    state_->response = std::move(response_);
    state_->done = true;
    if (!onDone_) return;
    try {
        onDone_(state_->response);
    } catch (const std::exception& e) {
        Log::Exception(std::string("An HTTP callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("An HTTP callback threw an unknown exception");
    }
}

}  // namespace engine::detail
