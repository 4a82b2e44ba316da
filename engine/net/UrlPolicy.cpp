/*
 * Decides whether an address may be fetched and returns it as libcurl's parser writes it back.
 * Check stops at the first rule that fails and gives the reason as text; only an address that
 * passes them all comes back with its url and scheme. HttpTransfer runs it again on each redirect
 * it considers following.
 */
#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// A part of the parsed address; empty when it has none.
std::string Part(CURLU* u, CURLUPart part) {
    // libcurl allocates the text, so it is copied and then released with curl_free.
    char* text = nullptr;
    if (curl_url_get(u, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

// The reason must not be empty, because allowed() judges by that alone.
UrlCheck Refused(std::string why) {
    UrlCheck check;
    check.refusal = std::move(why);
    return check;
}

}  // namespace

UrlCheck UrlPolicy::Check(std::string_view url, bool allowLoopbackHttp) {
    if (url.empty()) return Refused("no address");
    // c_str() would end at the NUL, so libcurl would judge only the part before it.
    if (url.find('\0') != std::string_view::npos) return Refused("the address holds a NUL byte");
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return Refused("out of memory");
    // No guessing: an address without a scheme is refused, not taken as http.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return Refused("not an address");
    }
    UrlCheck check;
    check.scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const std::string host = Part(parsed.get(), CURLUPART_HOST);
    if (check.scheme == "http") {
        // The host is compared as text, without a name lookup, so "localhost" is refused too.
        if (host != kLoopbackHost) return Refused("plain http is fetched only from 127.0.0.1");
        if (!allowLoopbackHttp) return Refused("plain http to 127.0.0.1 is not allowed in this run");
    } else if (check.scheme != "https") {
        return Refused("only https addresses are fetched");
    }
    if (host.empty()) return Refused("the address names no host");
    check.url = Part(parsed.get(), CURLUPART_URL);
    if (check.url.empty()) return Refused("not an address");
    return check;
}

}  // namespace engine
