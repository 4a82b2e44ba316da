#include "engine/sdk/ServiceStore.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/StandInTexts.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Json.h"

namespace engine::sdk {

namespace {

std::string Folder() {
    const std::string& dataDir = Services::dataDir();
    if (dataDir.empty()) return {};
    return dataDir + "/" + StandInTexts::kFolder;
}

bool MakeFolder() {
    const std::string folder = Folder();
    return !folder.empty() && DataDirectory::EnsureExists(folder);
}

}  // namespace

std::string ServiceStore::PathOf(const char* fileName) {
    const std::string folder = Folder();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

ServiceStore::Values ServiceStore::Read(const char* fileName) {
    Values values;
    const std::string path = PathOf(fileName);
    if (path.empty()) return values;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened, such as one not written yet, reads as empty without a warning.
    if (!in) return values;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why;
    const std::optional<Json> doc = Json::Parse(text, {}, &why);
    if (!doc || !doc->IsObject()) {
        Log::Warning("The services' file '" + path + "' is not a JSON object and is read as empty" +
                     (why.empty() ? std::string() : ": " + why));
        return values;
    }
    for (const std::string& key : doc->Keys()) {
        const Json v = (*doc)[key];
        // A file of {"a": "x", "b": 3} gives only a, and writing that result back drops b from the
        // file.
        if (v.IsString()) values[key] = v.AsString();
    }
    return values;
}

bool ServiceStore::Write(const char* fileName, const Values& values) {
    const std::string path = PathOf(fileName);
    if (path.empty()) return false;
    if (!MakeFolder()) return false;
    const std::string fresh = path + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        // The replace handler puts a substitute character where a text is not valid UTF-8; the
        // default handler would throw.
        out << nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushing before the test makes a failed write show in the stream's state, where a failed
        // open shows too.
        out.flush();
        if (!out) {
            Log::Warning("Cannot write the services' file '" + fresh + "'");
            std::remove(fresh.c_str());
            return false;
        }
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0) {
        Log::Warning("Cannot replace the services' file '" + path + "'");
        std::remove(fresh.c_str());
        return false;
    }
    return true;
}

bool ServiceStore::AppendLine(const char* fileName, const std::string& line) {
    const std::string path = PathOf(fileName);
    if (path.empty() || !MakeFolder()) return false;
    // Adds in place, without the detour through a new file that Write takes. `line` must hold no
    // line break, or one record becomes several lines.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) {
        Log::Warning("Cannot add to the services' file '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace engine::sdk
