#pragma once
// The engine's log: leveled messages, a filter level and subscribers.
//
// Message types in order of severity, most severe first: Error, Assert, Warning, Log; then
// Exception. The filter lets a message through when its type is at or below `filterLogType`
// in that order; exceptions always pass. Subscribers see every message that passes the filter,
// with its text, its stack trace text and its type.
//
// The stack trace is the place in the source that logged the message, one line:
// "at <file>:<line> in <function>". It is the same every time that place logs, in every run,
// so the same message from the same place can be told from the same text logged elsewhere.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// Where a message was logged: filled in at the call (as a default argument).
struct LogSite {
    const char* file = "";
    int line = 0;
    const char* function = "";
    // The caller's place (compiler built-ins, which every compiler we build with has).
    static constexpr LogSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                  const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

class Log {
public:
    using Handler = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Message(LogType type, std::string_view text, LogSite where = LogSite::Here());
    static void Info(std::string_view text, LogSite where = LogSite::Here()) { Message(LogType::Log, text, where); }
    static void Warning(std::string_view text, LogSite where = LogSite::Here()) {
        Message(LogType::Warning, text, where);
    }
    static void Error(std::string_view text, LogSite where = LogSite::Here()) { Message(LogType::Error, text, where); }
    static void Assert(std::string_view text, LogSite where = LogSite::Here()) {
        Message(LogType::Assert, text, where);
    }
    static void Exception(std::string_view text, LogSite where = LogSite::Here()) {
        Message(LogType::Exception, text, where);
    }

    // The stack trace text of a message logged at `where`.
    static std::string StackTraceOf(const LogSite& where);

    // Subscribes a handler; returns an id for Unsubscribe. Handlers may subscribe or
    // unsubscribe others while a message is being delivered: a handler removed meanwhile does
    // not get that message, one added meanwhile gets the next. Messages may be logged from any
    // thread; handlers run on the thread that logs.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    // Messages at or below this type pass (exceptions always pass). Default: everything.
    static inline LogType filterLogType = LogType::Log;
    // Messages of this type or more severe (numerically lower, or exceptions) are also
    // echoed to stderr. Default: warnings and worse.
    static inline LogType echoLevel = LogType::Warning;
    static inline bool echoToStderr = true;

    // True when the message of this type would pass the filter.
    static bool Passes(LogType type);

    // Back to the defaults with no subscribers (tests).
    static void Reset();
};

}  // namespace engine
