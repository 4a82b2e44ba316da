#pragma once
// The promotion feed's loader. The feed download is not part of the game yet: a download asked
// for does nothing.
#include <string>

#include "engine/core/Component.h"

namespace game {

class FileLoader : public engine::Component {
public:
    // Starts a download of the feed at `url`.
    void StartPromoFileDownload(const std::string& /*url*/) {}

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace game
