#pragma once
// Records every message the engine's log lets through while it lives (with the log's echo off
// stderr meanwhile), for tests that check what was said and how severely.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogRecorder {
public:
    LogRecorder() {
        engine::Log::Reset();
        engine::Log::echoToStderr = false;
        engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
            entries.emplace_back(type, text);
        });
    }
    ~LogRecorder() { engine::Log::Reset(); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& entry : entries) n += entry.first == type;
        return n;
    }
    bool Mentions(engine::LogType type, const std::string& part) const {
        for (const auto& [entryType, text] : entries) {
            if (entryType == type && text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::pair<engine::LogType, std::string>> entries;
};

}  // namespace testsupport
