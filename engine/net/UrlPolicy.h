#pragma once
// Which addresses the HTTP client fetches: https to any host, and plain http only to 127.0.0.1
// and only when HttpClient::allowLoopbackHttp says so (tests, trying a feed served by hand).
// Every other scheme (file, ftp, ...) and every other plain-http host is refused before any
// connection is made. Addresses are read by libcurl's own URL parser, the one the transfer
// uses, so what is checked is what is fetched.
#include <string>
#include <string_view>

namespace engine {

struct UrlCheck {
    std::string url;      // the address as libcurl writes it (when allowed)
    std::string scheme;   // "https" or "http" (when allowed)
    std::string refusal;  // why it is refused; empty when it is allowed
    bool allowed() const { return refusal.empty(); }
};

class UrlPolicy {
public:
    static constexpr const char* kLoopbackHost = "127.0.0.1";

    static UrlCheck Check(std::string_view url, bool allowLoopbackHttp);
};

}  // namespace engine
