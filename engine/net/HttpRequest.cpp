/*
 * Reads and marks the state that a handle shares with its transfer; Cancel only sets a flag, which
 * HttpTransfer::Abandoned reads.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse kNone;
    return state_ && state_->done ? state_->response : kNone;
}

void HttpRequest::Cancel() {
    if (state_ && !state_->done) state_->cancelled = true;
}

}  // namespace engine
