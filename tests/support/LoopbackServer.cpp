/*
 * Runs an httplib server on its own thread, while the caller's thread does the binding, so the
 * port is known before the first request. Handlers waiting in Hold and the test's thread meet over
 * two flags and a condition variable under one mutex. Neither flag is ever cleared: after Release,
 * later calls of Hold return at once.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

LoopbackServer::LoopbackServer() {
    // One request a connection: a client's idle connection never keeps a worker (and the stop) waiting.
    server_.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before the join, which would otherwise wait for a handler still sitting in Hold.
        stopping_ = true;
    }
    changed_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

bool LoopbackServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    return Serve();
}

bool LoopbackServer::StartOn(int port) {
    if (!server_.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
    return Serve();
}

bool LoopbackServer::Serve() {
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Polls for about two seconds at most.
    for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_.is_running();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackServer::Hold(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The flags are checked before waiting, so an earlier Release is not missed.
    changed_.wait_for(lock, duration, [this] { return released_ || stopping_; });
    return released_;
}

void LoopbackServer::Release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

int LoopbackServer::ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // Port 0 lets the system choose; without listen(), connections are refused.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

}  // namespace testsupport
