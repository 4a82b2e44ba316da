#pragma once
// The stand-ins' files in the data folder (its "services" folder): the answers kept across
// runs, each a JSON object of texts written whole (a new file renamed over the old, so a crash
// leaves one or the other), and the analytics logs, one JSON object a line. Without a data
// folder (Services started without one) nothing is read or written.
#include <map>
#include <string>

namespace engine::sdk {

class ServiceStore {
public:
    using Values = std::map<std::string, std::string>;

    // What `fileName` holds: texts by key (other members are left out). Empty when there is no
    // such file, no data folder, or the file is not a JSON object.
    static Values Read(const char* fileName);
    // Replaces `fileName` with `values`. False (and a warning in the log) when it could not.
    static bool Write(const char* fileName, const Values& values);
    // Adds one line to `fileName`.
    static bool AppendLine(const char* fileName, const std::string& line);
    // The file's path; empty without a data folder.
    static std::string PathOf(const char* fileName);
};

}  // namespace engine::sdk
