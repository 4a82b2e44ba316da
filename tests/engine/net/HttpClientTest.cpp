/*
 * Runs the HTTP client against a server on this machine and checks what each request delivers, on
 * which thread and at which frame. The fixture registers the routes and starts the server; a test
 * starts requests whose callbacks fill Delivery records, runs engine frames and then reads the
 * records. Two delivery modes are covered: the headless one, where a frame waits for the answers
 * due in it, and WhenReady, where frames go on and an answer arrives at some later one. One table
 * of outcomes is run through both.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/Png.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpError;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

// Shared by the routes and the caps in the table, which sit at this size and one byte below it.
constexpr std::size_t kBigBody = 1000;

// What reached a callback, and where.
struct Delivery {
    int calls = 0;
    HttpResponse response;
    // Stays -1 until a callback runs, which lets a test tell "not yet answered" from any real
    // frame.
    int frame = -1;
    bool onMainThread = false;
};

// The test framework builds a new fixture for each test, so each one has its own server, with its
// own port and its own hold.
class HttpClientTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The server speaks plain HTTP, which the client refuses even on loopback unless this is
        // set. Engine::Reset clears it again, as a test below checks.
        HttpClient::allowLoopbackHttp = true;
        auto& routes = server.routes();
        routes.Get("/feed", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"android": []})", "application/json");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("server error", "text/plain");
        });
        // Adds a page to 404 answers only, so the 500 from /broken keeps the body its own handler
        // set.
        routes.set_error_handler([](const httplib::Request&, httplib::Response& r) {
            if (r.status == 404) r.set_content("<html><body><h1>Not Found</h1></body></html>", "text/html");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // The hold outlasts the 300 ms time-out in the outcome table but ends well within the
            // 5 s that the frame-order test allows.
            server.Hold(3s);
            r.set_content("late", "text/plain");
        });
        routes.Get("/held", [this](const httplib::Request&, httplib::Response& r) {
            // The body tells how the hold ended, so a test can prove that its own Release let the
            // answer go.
            r.set_content(server.Hold(10s) ? "released" : "never released", "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(kBigBody, 'x'), "text/plain");
        });
        // The same body without a length: only the bytes as they arrive can tell it is too long.
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
            // Sends ten pieces of 100 bytes, which makes the same 1000 as /big. With no length
            // announced, the client has to count while it reads.
            r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                for (std::size_t sent = 0; sent < kBigBody; sent += 100) sink.write(std::string(100, 'x').data(), 100);
                sink.done();
                return true;
            });
        });
        // Each hop redirects to the next lower number, so /hop/3 takes three redirects to reach
        // /hop/0 and /hop/4 takes four, one more than the client follows.
        routes.Get(R"(/hop/(\d+))", [this](const httplib::Request& q, httplib::Response& r) {
            const int left = std::stoi(q.matches[1]);
            if (left == 0) return r.set_content("landed", "text/plain");
            r.set_redirect(server.Url("/hop/" + std::to_string(left - 1)));
        });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
        routes.Get("/to-https", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("https://127.0.0.1:" + std::to_string(server.port()) + "/feed");
        });
        routes.Get("/to-other-host", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("http://127.0.0.2:" + std::to_string(server.port()) + "/feed");
        });
        routes.Get("/picture.png", [](const httplib::Request&, httplib::Response& r) {
            // Four RGBA pixels with different alpha values. The second is green with alpha 128,
            // which is byte 7 of the data and is looked up again in the texture test.
            const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9};
            r.set_content(engine::Png::Encode(2, 2, pixels, engine::Png::Alpha::Keep).value(), "image/png");
        });
        // Comes last so that every route exists before the first request can arrive.
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        // Lets go of handlers still waiting in Hold, which could otherwise keep their threads busy
        // for up to ten seconds.
        server.Release();
        EngineFixture::TearDown();
    }

    // Starts a request whose callback records into `into`.
    HttpRequest Start(const std::string& url, Delivery& into, const HttpOptions& options = {},
                      const engine::EngineObject* owner = nullptr) {
        const std::thread::id mainThread = std::this_thread::get_id();
        // The callback keeps a reference to the record, so the record must stay alive and in place
        // until the request has ended. The thread id is copied, because it has to be that of the
        // caller.
        return HttpClient::Get(url, owner, [&into, mainThread](const HttpResponse& r) {
            ++into.calls;
            into.response = r;
            into.frame = engine::Time::frameCount;
            into.onMainThread = std::this_thread::get_id() == mainThread;
        }, options);
    }

    // Frames of a window, a little apart, until `done` holds or about ten seconds went by.
    static bool RunWindowFramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::Engine::Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(5ms);
        }
        // Asks once more, so a condition that became true in the very last frame still counts.
        return done();
    }

    testsupport::LoopbackServer server;
};

// One row of the table. An error row has status 0 and an empty body, even where the server did
// send a status, as with a refused redirect.
struct Outcome {
    const char* name;
    std::string url;
    HttpOptions options;
    HttpError error;
    int status;
    std::string body;  // for answers: what the body holds
};

// Uses one limit for both connecting and the whole request, so neither can outlast the time a row
// allows.
HttpOptions Quick(int timeoutMs, std::size_t maxBodyBytes = HttpOptions::kDefaultMaxBodyBytes) {
    HttpOptions options;
    options.connectTimeoutMs = timeoutMs;
    options.timeoutMs = timeoutMs;
    options.maxBodyBytes = maxBodyBytes;
    return options;
}

// Built anew for each test, since the addresses contain the port of that test's server.
std::vector<Outcome> Outcomes(const testsupport::LoopbackServer& server) {
    const HttpOptions quick = Quick(2000);
    // A 404 or 500 is still an answer, so its error is None. The cap is inclusive: 1000 bytes pass
    // a cap of 1000 and fail one of 999, with or without an announced length. Addresses that are
    // not allowed from the start give Refused, while those met on the way give Redirect.
    return {
        {"200 with a body", server.Url("/feed"), quick, HttpError::None, 200, R"({"android": []})"},
        {"404 with an HTML page", server.Url("/missing"), quick, HttpError::None, 404, "<h1>Not Found</h1>"},
        {"500", server.Url("/broken"), quick, HttpError::None, 500, "server error"},
        {"refused port", "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/feed", quick,
         HttpError::Connection, 0, ""},
        {"https to a refused port", "https://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/",
         quick, HttpError::Connection, 0, ""},
        {"slow answer past the time-out", server.Url("/slow"), Quick(300), HttpError::TimedOut, 0, ""},
        {"body at the cap", server.Url("/big"), Quick(2000, kBigBody), HttpError::None, 200, std::string(kBigBody, 'x')},
        {"body over the cap", server.Url("/big"), Quick(2000, kBigBody - 1), HttpError::TooLarge, 0, ""},
        {"body over the cap, no length given", server.Url("/big-chunked"), Quick(2000, kBigBody - 1), HttpError::TooLarge,
         0, ""},
        {"three redirects", server.Url("/hop/3"), quick, HttpError::None, 200, "landed"},
        {"four redirects", server.Url("/hop/4"), quick, HttpError::Redirect, 0, ""},
        {"redirect to file://", server.Url("/to-file"), quick, HttpError::Redirect, 0, ""},
        {"redirect from http to https", server.Url("/to-https"), quick, HttpError::Redirect, 0, ""},
        {"redirect to plain http elsewhere", server.Url("/to-other-host"), quick, HttpError::Redirect, 0, ""},
        {"plain http to another host", "http://promo.example/feed.json", quick, HttpError::Refused, 0, ""},
        {"plain http to localhost by name", "http://localhost:" + std::to_string(server.port()) + "/feed", quick,
         HttpError::Refused, 0, ""},
        {"file address", "file:///etc/passwd", quick, HttpError::Refused, 0, ""},
        {"ftp address", "ftp://127.0.0.1/feed", quick, HttpError::Refused, 0, ""},
        {"no scheme", "promo.example/feed.json", quick, HttpError::Refused, 0, ""},
        {"empty address", "", quick, HttpError::Refused, 0, ""},
    };
}

void ExpectOutcome(const Outcome& row, const Delivery& got) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(got.calls, 1);
    EXPECT_TRUE(got.onMainThread);
    EXPECT_EQ(got.response.error, row.error) << got.response.errorText;
    EXPECT_EQ(got.response.status, row.status);
    if (row.error == HttpError::None) {
        // A substring is enough, so the row for the 404 page needs to name only its heading.
        EXPECT_NE(got.response.body.find(row.body), std::string::npos) << got.response.body;
        EXPECT_TRUE(got.response.errorText.empty());
    } else {
        EXPECT_FALSE(got.response.errorText.empty());
    }
}

TEST_F(HttpClientTest, HeadlessEveryOutcomeComesOnceAtTheNextFrame) {
    const std::vector<Outcome> rows = Outcomes(server);
    // Sized before any request starts, because the callbacks hold references to its elements and a
    // vector that grew would move them.
    std::vector<Delivery> got(rows.size());
    std::vector<HttpRequest> requests;
    for (std::size_t i = 0; i < rows.size(); ++i) requests.push_back(Start(rows[i].url, got[i], rows[i].options));
    // Get must return before its callback runs, so callers can finish their own setup first.
    EXPECT_EQ(got[0].calls, 0) << "answered from inside Get";

    const int startFrame = engine::Time::frameCount;
    // This single frame has to deliver every row, including the one that takes 300 ms to time out.
    // The three frames after it would expose a second call.
    engine::Engine::Frame(1.0f / 60.0f);
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ExpectOutcome(rows[i], got[i]);
        EXPECT_EQ(got[i].frame, startFrame + 1) << rows[i].name;
        EXPECT_TRUE(requests[i].IsDone());
        EXPECT_EQ(requests[i].Response().status, rows[i].status);
    }
    EXPECT_EQ(HttpClient::PendingCount(), 0);
}

TEST_F(HttpClientTest, InAWindowEveryOutcomeComesOnceWhenReady) {
    HttpClient::delivery = HttpClient::Delivery::WhenReady;
    const std::vector<Outcome> rows = Outcomes(server);
    std::vector<Delivery> got(rows.size());
    std::vector<HttpRequest> requests;
    for (std::size_t i = 0; i < rows.size(); ++i) requests.push_back(Start(rows[i].url, got[i], rows[i].options));

    ASSERT_TRUE(RunWindowFramesUntil([] { return HttpClient::PendingCount() == 0; }));
    // Nothing is pending any more, so these frames serve only to catch a callback that runs twice.
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) ExpectOutcome(rows[i], got[i]);
}

TEST_F(HttpClientTest, AWindowFrameNeverWaitsForAnAnswer) {
    HttpClient::delivery = HttpClient::Delivery::WhenReady;
    Delivery got;
    // The time-out of 20 s is longer than the server's hold of 10 s, so the request cannot end by
    // timing out while the frames below run.
    const HttpRequest request = Start(server.Url("/held"), got, Quick(20000));
    // The server holds the answer until released: a frame that waited would not come back
    // before its time-out, and would then hold the request's end.
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(got.calls, 0);
    server.Release();
    ASSERT_TRUE(RunWindowFramesUntil([&] { return request.IsDone(); }));
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.response.body, "released");
}

TEST_F(HttpClientTest, HeadlessTheFrameOfAnAnswerDependsOnlyOnItsRequest) {
    Delivery first, slow, fast, chained;
    const int f0 = engine::Time::frameCount;
    Start(server.Url("/feed"), first);
    engine::Engine::Frame(1.0f / 60.0f);
    ASSERT_EQ(first.frame, f0 + 1);

    // Asked for after that frame: the slow one is answered after the fast one, yet both reach
    // the next frame, in the order they were asked for; one asked for in a callback, the frame
    // after that.
    std::vector<std::string> order;
    // This callback and the one for /feed write to locals by reference, which works because the
    // frames below deliver them before the test returns.
    HttpClient::Get(server.Url("/slow"), nullptr, [&](const HttpResponse& r) {
        order.push_back("slow");
        slow.response = r;
        slow.frame = engine::Time::frameCount;
        HttpClient::Get(server.Url("/feed"), nullptr, [&](const HttpResponse&) { chained.frame = engine::Time::frameCount; });
    }, Quick(5000));
    HttpClient::Get(server.Url("/feed"), nullptr, [&](const HttpResponse&) {
        order.push_back("fast");
        fast.frame = engine::Time::frameCount;
    });
    // The release needs a thread of its own: the frame below blocks this one until /slow has
    // answered, so code after it would run too late.
    std::thread release([this] {
        std::this_thread::sleep_for(200ms);
        server.Release();
    });
    engine::Engine::Frame(1.0f / 60.0f);
    // Joined before any check, since leaving the test with the thread still joinable would
    // terminate the program.
    release.join();
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
    EXPECT_EQ(slow.response.body, "late");
    EXPECT_EQ(slow.frame, f0 + 2);
    EXPECT_EQ(fast.frame, f0 + 2);
    // The inner request was made during frame f0 + 2, so it belongs to the next frame even though
    // /feed answers at once.
    EXPECT_EQ(chained.frame, -1);
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(chained.frame, f0 + 3);
}

TEST_F(HttpClientTest, PlainHttpToLoopbackIsRefusedUnlessAllowed) {
    // Takes back what SetUp allowed. The server is up and /feed would answer, so a refusal can
    // come only from this setting.
    HttpClient::allowLoopbackHttp = false;
    Delivery got;
    Start(server.Url("/feed"), got);
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.response.error, HttpError::Refused);
}

TEST_F(HttpClientTest, ARequestEndsQuietlyWithItsOwnerItsCancelOrAReset) {
    HttpClient::delivery = HttpClient::Delivery::WhenReady;
    engine::Object* owner = engine::Object::Create("promo loader");
    Delivery ofOwner, ofCancelled, ofReset;
    const HttpRequest owned = Start(server.Url("/held"), ofOwner, Quick(20000), owner);
    HttpRequest cancelled = Start(server.Url("/held"), ofCancelled, Quick(20000));
    engine::Object::Destroy(owner);
    cancelled.Cancel();
    // Runs while the server still holds both answers, so both requests are already ended when
    // their answers are let go.
    engine::Engine::Frame(1.0f / 60.0f);
    server.Release();
    // Gives a late answer at least 100 ms and twenty frames in which to reach a callback wrongly.
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(ofOwner.calls, 0);
    EXPECT_EQ(ofCancelled.calls, 0);
    // A request that was dropped does not count as done, so code that polls IsDone must not wait
    // for one it has cancelled or whose owner is gone.
    EXPECT_FALSE(owned.IsDone());
    EXPECT_FALSE(cancelled.IsDone());
    EXPECT_EQ(HttpClient::PendingCount(), 0);

    const HttpRequest reset = Start(server.Url("/feed"), ofReset);
    // Reset drops the request at once, with no frame in between, and the frame that follows must
    // not bring its callback back.
    engine::Engine::Reset();
    EXPECT_EQ(HttpClient::PendingCount(), 0);
    engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(ofReset.calls, 0);
    EXPECT_FALSE(HttpClient::allowLoopbackHttp);
}

TEST_F(HttpClientTest, ADownloadedPictureBecomesATexture) {
    Delivery got;
    Start(server.Url("/picture.png"), got);
    engine::Engine::Frame(1.0f / 60.0f);
    ASSERT_EQ(got.response.status, 200);
    const auto texture = engine::TextureFactory::FromPng(got.response.body);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    // Byte 7 is the alpha of the second pixel (1 × 4 + 3), so the half-transparent value has
    // survived encoding, download and decoding unchanged.
    EXPECT_EQ(texture->pixels()[7], 128);
}

}  // namespace
