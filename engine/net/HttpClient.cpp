#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

namespace {

using detail::HttpTransfer;

// The longest one wait for transfers lasts before the client looks at them again.
constexpr int kWaitSliceMs = 50;

struct Client {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;  // in the order they were started
    std::uint64_t nextId = 1;

    CURLM* Multi() {
        if (!multi) {
            static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            if (initialised) multi = curl_multi_init();
        }
        return multi;
    }

    // Runs the transfers as far as they go without waiting and hands each leg that ended to its
    // transfer.
    void Perform() {
        if (!multi) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            if (HttpTransfer* t = HttpTransfer::Of(message->easy_handle)) {
                t->LegEnded(multi, message->data.result, HttpClient::allowLoopbackHttp);
            }
        }
        const auto now = HttpTransfer::Clock::now();
        for (auto& t : transfers) {
            if (!t->finished() && t->Overdue(now)) t->Fail(multi, HttpError::TimedOut, "timed out");
        }
    }

    // Whether a request started before `frame` is still on its way.
    bool AwaitsAny(int frame) const {
        return std::any_of(transfers.begin(), transfers.end(),
                           [frame](const auto& t) { return !t->finished() && t->startFrame() < frame; });
    }

    // Splits off the transfers for which `take` holds, keeping the order of both parts.
    template <class Take>
    std::vector<std::unique_ptr<HttpTransfer>> TakeOut(Take take) {
        std::vector<std::unique_ptr<HttpTransfer>> taken, kept;
        for (auto& t : transfers) (take(*t) ? taken : kept).push_back(std::move(t));
        transfers = std::move(kept);
        return taken;
    }

    void DropAbandoned() {
        for (auto& t : TakeOut([](const HttpTransfer& t) { return t.Abandoned(); })) {
            if (!t->finished()) t->Fail(multi, HttpError::Connection, "abandoned");
        }
    }

    void Clear() {
        for (auto& t : transfers) {
            if (!t->finished()) t->Fail(multi, HttpError::Connection, "abandoned");
        }
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
    }
};

// Never destroyed: at exit, libcurl's TLS library may be gone before static destructors run.
// Engine::Reset ends the transfers.
Client& TheClient() {
    static Client* client = new Client;
    return *client;
}

}  // namespace

HttpRequest HttpClient::Get(const std::string& url, const EngineObject* owner, HttpCallback onDone,
                            const HttpOptions& options) {
    Client& client = TheClient();
    auto state = std::make_shared<HttpRequest::State>();
    state->id = client.nextId++;
    auto transfer = std::make_unique<HttpTransfer>(state, owner ? owner->AliveToken() : std::weak_ptr<char>(),
                                                   owner != nullptr, std::move(onDone), options, Time::frameCount);
    const UrlCheck check = UrlPolicy::Check(url, allowLoopbackHttp);
    CURLM* multi = client.Multi();
    if (!check.allowed()) {
        transfer->Fail(multi, HttpError::Refused, check.refusal);
    } else if (!multi) {
        transfer->Fail(multi, HttpError::Connection, "HTTP is not available");
    } else {
        transfer->Start(multi, check);
    }
    client.transfers.push_back(std::move(transfer));
    return HttpRequest(std::move(state));
}

int HttpClient::PendingCount() { return static_cast<int>(TheClient().transfers.size()); }

void HttpClient::Poll() {
    Client& client = TheClient();
    client.DropAbandoned();
    if (client.transfers.empty()) return;
    client.Perform();
    const int frame = Time::frameCount;
    if (delivery == Delivery::NextFrame) {
        while (client.AwaitsAny(frame)) {
            curl_multi_poll(client.multi, nullptr, 0, kWaitSliceMs, nullptr);
            client.Perform();
        }
    }
    // Taken out first: a callback may start requests, or end them all.
    auto due = client.TakeOut([frame](const HttpTransfer& t) { return t.finished() && t.startFrame() < frame; });
    for (auto& t : due) {
        if (!t->Abandoned()) t->Deliver();
    }
}

void HttpClient::Reset() {
    TheClient().Clear();
    allowLoopbackHttp = false;
    delivery = Delivery::NextFrame;
}

}  // namespace engine
