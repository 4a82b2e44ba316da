#pragma once
// An HTTP server on 127.0.0.1 for tests (cpp-httplib): a free port, its own thread, stopped and
// joined when it goes. Add routes with routes() before Start. A handler that must be slow waits
// with Hold, which ends early when the test calls Release or the server stops, so that no
// teardown waits for a sleeping handler.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return server_; }
    // Binds to 127.0.0.1 on a free port and serves on its own thread; false when it cannot.
    bool Start();
    // The same on a given port; false when it is taken.
    bool StartOn(int port);
    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;

    // For handlers: waits `duration`, or less when released or stopping. True when released.
    bool Hold(std::chrono::milliseconds duration);
    void Release();

    // A port of 127.0.0.1 on which nothing listens (taken and given back at once).
    static int ClosedPort();

private:
    // Serves on its own thread once bound.
    bool Serve();

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool stopping_ = false;
};

}  // namespace testsupport
