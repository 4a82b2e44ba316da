/*
 * Reads typed members out of one JSON object and turns the first problem into a message that names
 * the member's path. The error string is shared by reference: while it is empty, reads go ahead,
 * and once it is set they leave their outputs alone and return false. A caller can therefore make
 * its reads in a row and check once. Finish comes last, comparing the object's members with the
 * names noted by Get.
 */
#include "engine/sdk/ScenarioFields.h"

#include <charconv>
#include <cmath>

namespace engine::sdk {

namespace {

std::string NumberText(double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// `error` is kept by reference, so it must outlive this object; a text already in it counts as a
// refusal.
ScenarioFields::ScenarioFields(const Json& value, std::string path, std::string& error)
    : value_(value), path_(std::move(path)), error_(error) {
    if (!value_.IsObject()) Refuse(path_, "must be an object");
}

bool ScenarioFields::Refuse(const std::string& path, const std::string& why) {
    // Only the first refusal is kept. Path "ads.initDelay" gives a message starting: field
    // 'ads.initDelay'.
    if (error_.empty()) error_ = "field '" + (path.empty() ? std::string("(the whole file)") : path) + "' " + why;
    return false;
}

Json ScenarioFields::Get(const char* key) {
    // Noted even when the member is absent. Reads have to pass through here, or Finish would
    // report the member as unknown.
    read_.insert(key);
    if (!ok()) return {};
    return value_[key];
}

bool ScenarioFields::Seconds(const char* key, std::optional<double>& out) {
    const Json v = Get(key);
    if (v.IsMissing()) return ok();
    const double d = v.AsDouble(-1.0);
    if (!v.IsNumber() || !std::isfinite(d) || d < 0.0) return Refuse(PathOf(key), "must be a number of seconds, 0 or more");
    out = d;
    return ok();
}

bool ScenarioFields::Seconds(const char* key, double& out) {
    // The local optional tells an absent member from a read one, so a default already in `out`
    // survives.
    std::optional<double> v;
    if (Seconds(key, v) && v) out = *v;
    return ok();
}

bool ScenarioFields::Bool(const char* key, std::optional<bool>& out) {
    const Json v = Get(key);
    if (v.IsMissing()) return ok();
    if (!v.IsBool()) return Refuse(PathOf(key), "must be true or false");
    out = v.AsBool(false);
    return ok();
}

bool ScenarioFields::Bool(const char* key, bool& out) {
    std::optional<bool> v;
    if (Bool(key, v) && v) out = *v;
    return ok();
}

bool ScenarioFields::Text(const char* key, std::optional<std::string>& out) {
    const Json v = Get(key);
    if (v.IsMissing()) return ok();
    if (!v.IsString()) return Refuse(PathOf(key), "must be a text");
    out = v.AsString();
    return ok();
}

bool ScenarioFields::Text(const char* key, std::string& out) {
    std::optional<std::string> v;
    if (Text(key, v) && v) out = *v;
    return ok();
}

bool ScenarioFields::Integer(const char* key, std::optional<long long>& out, long long min, long long max) {
    const Json v = Get(key);
    if (v.IsMissing()) return ok();
    const double d = v.AsDouble(0.5);
    // Accepts 2 but refuses 2.5; the 0.5 fallback above is not whole either.
    if (!v.IsNumber() || d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
        return Refuse(PathOf(key), "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<long long>(d);
    return ok();
}

bool ScenarioFields::Integer(const char* key, int& out, long long min, long long max) {
    std::optional<long long> v;
    // The caller's bounds must lie within int, or the cast would change the value.
    if (Integer(key, v, min, max) && v) out = static_cast<int>(*v);
    return ok();
}

// Gives nullopt both for an absent member and for a refused one; Choice tells them apart by
// returning ok(). The index is cast to the enum, so `names` must follow the order of its values.
std::optional<int> ScenarioFields::ChoiceIndex(const char* key, const std::vector<const char*>& names) {
    const Json v = Get(key);
    if (v.IsMissing()) return std::nullopt;
    const std::string text = v.AsString();
    for (std::size_t i = 0; v.IsString() && i < names.size(); ++i)
        if (text == names[i]) return static_cast<int>(i);
    std::string choices;
    for (const char* n : names) choices += std::string(choices.empty() ? "" : ", ") + "\"" + n + "\"";
    Refuse(PathOf(key), "must be one of " + choices);
    return std::nullopt;
}

bool ScenarioFields::TextMap(const char* key, std::optional<std::map<std::string, std::string>>& out) {
    const Json v = Get(key);
    if (v.IsMissing()) return ok();
    if (!v.IsObject()) return Refuse(PathOf(key), "must be an object");
    std::map<std::string, std::string> values;
    for (const std::string& k : v.Keys()) {
        const Json item = v[k];
        if (item.IsString()) {
            values[k] = item.AsString();
        } else if (item.IsBool()) {
            values[k] = item.AsBool(false) ? "true" : "false";
        } else if (item.IsNumber()) {
            values[k] = NumberText(item.AsDouble(0.0));
        } else {
            return Refuse(PathOf(key) + "." + k, "must be a text, a number or true or false");
        }
    }
    // Stored only when every item was accepted, so a refusal leaves `out` untouched. An earlier
    // map is replaced, not merged.
    out = std::move(values);
    return ok();
}

bool ScenarioFields::TextMap(const char* key, std::map<std::string, std::string>& out) {
    std::optional<std::map<std::string, std::string>> v;
    if (TextMap(key, v) && v) out = std::move(*v);
    return ok();
}

std::pair<Json, std::string> ScenarioFields::Member(const char* key, Json::Type type) {
    const Json v = Get(key);
    // Meant for lists and objects: the refusal text knows only these two types.
    if (!v.IsMissing() && v.type() != type)
        Refuse(PathOf(key), type == Json::Type::Array ? "must be a list" : "must be an object");
    return {ok() ? v : Json(), PathOf(key)};
}

// Call it after the last read, because members not read yet count as unknown.
bool ScenarioFields::Finish() {
    if (!ok()) return false;
    for (const std::string& k : value_.Keys())
        if (read_.count(k) == 0) return Refuse(PathOf(k.c_str()), "is unknown");
    return true;
}

}  // namespace engine::sdk
