#pragma once
// One JSON object of a scenario file as the reader walks it: typed reads of its members, each
// refused with the member's path when it has the wrong type or a value out of bounds, and a
// final check that no member is left that nothing read (an unknown field). Used by
// ScenarioReader.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"

namespace engine::sdk {

class ScenarioFields {
public:
    // Refused (false from ok()) when `value` is not an object.
    ScenarioFields(const Json& value, std::string path, std::string& error);
    bool ok() const { return error_.empty(); }

    // Each returns ok(); a member that is absent leaves `out` as it is.
    bool Seconds(const char* key, double& out);
    bool Seconds(const char* key, std::optional<double>& out);
    bool Bool(const char* key, bool& out);
    bool Bool(const char* key, std::optional<bool>& out);
    bool Text(const char* key, std::string& out);
    bool Text(const char* key, std::optional<std::string>& out);
    bool Integer(const char* key, int& out, long long min, long long max);
    bool Integer(const char* key, std::optional<long long>& out, long long min, long long max);
    // A text that must be one of `names` (its index is the value).
    template <class E>
    bool Choice(const char* key, E& out, const std::vector<const char*>& names);
    template <class E>
    bool Choice(const char* key, std::optional<E>& out, const std::vector<const char*>& names);
    // A member that is an object of texts (numbers and booleans are taken as their text).
    bool TextMap(const char* key, std::map<std::string, std::string>& out);
    bool TextMap(const char* key, std::optional<std::map<std::string, std::string>>& out);
    // A member to read further: its value (missing when absent) and its path. `type` is checked.
    std::pair<Json, std::string> Member(const char* key, Json::Type type);

    // False, with the first member that nothing read, when there is one.
    bool Finish();
    // Refuses `path` with `why`.
    bool Refuse(const std::string& path, const std::string& why);
    const std::string& path() const { return path_; }

private:
    Json Get(const char* key);
    std::string PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
    std::optional<int> ChoiceIndex(const char* key, const std::vector<const char*>& names);

    Json value_;
    std::string path_;
    std::string& error_;
    std::set<std::string> read_;
};

template <class E>
bool ScenarioFields::Choice(const char* key, E& out, const std::vector<const char*>& names) {
    if (const auto i = ChoiceIndex(key, names)) out = static_cast<E>(*i);
    return ok();
}

template <class E>
bool ScenarioFields::Choice(const char* key, std::optional<E>& out, const std::vector<const char*>& names) {
    if (const auto i = ChoiceIndex(key, names)) out = static_cast<E>(*i);
    return ok();
}

}  // namespace engine::sdk
