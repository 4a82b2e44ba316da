// Serves the tests' promotion feed and its pictures on 127.0.0.1 for trying the promotion by
// hand (see the README): promo_feed_server [PORT], 8080 when no port is given. Runs until it
// is stopped (Ctrl+C).
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "support/PromoFeedServer.h"

int main(int argc, char** argv) {
    int port = 8080;
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [PORT]\n", argv[0]);
        return 2;
    }
    if (argc == 2) {
        const std::string_view text(argv[1]);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
        if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) {
            std::fprintf(stderr, "the port must be a whole number from 1 to 65535, not '%s'\n", argv[1]);
            return 2;
        }
    }
    testsupport::PromoFeedServer server;
    if (!server.Start(port)) {
        std::fprintf(stderr, "cannot serve on 127.0.0.1:%d (is the port taken?)\n", port);
        return 1;
    }
    std::printf("The promotion feed is at %s\n", server.FeedUrl().c_str());
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
