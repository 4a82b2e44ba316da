#pragma once
// HTTP GET with libcurl, run from the main thread: no thread of the engine's own.
//
//   HttpOptions options;
//   options.maxBodyBytes = 256 * 1024;
//   HttpClient::Get(url, this, [](const HttpResponse& r) { ... }, options);
//   // or, in a routine: auto request = HttpClient::Get(url, this);
//   //                   co_await WaitUntil{[request] { return request.IsDone(); }};
//
// A response is delivered once, on the main thread, at the start of a frame (the net module
// runs in the frame's PollInput phase, after input): an error (HttpError, with a text for the
// log) or an answer with any status and its body; what a status means is the caller's to say.
// A request is never answered from inside Get: even a refused address is delivered by a frame.
//
// When a response comes (HttpClient::delivery):
//   NextFrame  (the default: headless runs, tests) a request started in frame N (or before it)
//              is delivered at the start of frame N + 1, which waits for it as long as its
//              time-outs allow. So the frame a response reaches the game depends only on when
//              it was asked for, and a headless run gives the same results every time.
//              Responses of one frame are delivered in the order their requests were started.
//   WhenReady  (a window) each frame takes what has come and never waits.
//
// Only https is fetched, and plain http to 127.0.0.1 when allowLoopbackHttp is on (UrlPolicy).
// Redirects are followed by the client itself: at most HttpOptions::kMaxRedirects, each one to
// the scheme of the request and an address the policy allows. The owner (a component or an
// object; null for none) ends the request quietly when it is destroyed: no callback, never done.
// Engine::Reset ends every request quietly.
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

class EngineObject;

class HttpClient {
public:
    enum class Delivery { NextFrame, WhenReady };

    // Plain http to 127.0.0.1 is fetched (the tests' servers, a feed served by hand). Off by
    // default; the command line's --allow-loopback-http turns it on.
    static inline bool allowLoopbackHttp = false;
    static inline Delivery delivery = Delivery::NextFrame;

    static HttpRequest Get(const std::string& url, const EngineObject* owner, HttpCallback onDone = {},
                           const HttpOptions& options = {});

    // Requests not yet delivered or dropped.
    static int PendingCount();

    // The net module's step at the start of every frame: moves the transfers on, waits for them
    // when delivery is NextFrame, and delivers what has come.
    static void Poll();
    // Ends every request quietly and puts the settings back to their defaults.
    static void Reset();
};

}  // namespace engine
