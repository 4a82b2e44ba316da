#pragma once
// Collects the texts of the errors and exceptions logged while it lives, and keeps the log's
// echo off stderr meanwhile.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class ErrorLog {
public:
    ErrorLog() {
        engine::Log::echoToStderr = false;
        id_ = engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) texts_.push_back(text);
        });
    }
    ~ErrorLog() { engine::Log::Unsubscribe(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    const std::vector<std::string>& texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    int id_ = 0;
    std::vector<std::string> texts_;
};

}  // namespace testsupport
