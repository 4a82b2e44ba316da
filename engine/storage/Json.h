#pragma once
// A read-only JSON document and views into it (on nlohmann-json, which stays out of this header).
//
// Parse never throws: text over the size limit, nested deeper than the depth limit or not JSON
// at all gives nothing. A Json is a view of one value of a parsed document that keeps the
// document alive; copies are cheap. Looking up a key that is not there, an index past the end,
// or anything inside a value that is not an object or array gives a missing value, so lookups
// chain safely: doc["feed"]["entries"].At(0)["name"].AsString("none").
//
// The typed readers never throw either: a missing value or a value of another type gives the
// caller's fallback. Only a JSON boolean reads as a bool, only a string as text. AsInt takes a
// whole number (5, -3, 1e3, 7.0) that fits in 32 bits; a fraction or anything out of range
// gives the fallback, never a wrapped or truncated value.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonLimits {
    static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultMaxDepth = 64;
    // Text longer than this is refused before it is parsed.
    std::size_t maxBytes = kDefaultMaxBytes;
    // Arrays and objects nested deeper than this are refused.
    int maxDepth = kDefaultMaxDepth;
};

class Json {
public:
    enum class Type { Missing, Null, Boolean, Number, String, Array, Object };

    // The document's root, or nothing when the text is refused; `why` (when given) then says why.
    static std::optional<Json> Parse(std::string_view text, const JsonLimits& limits = {}, std::string* why = nullptr);

    // A missing value.
    Json() = default;

    Type type() const;
    bool IsMissing() const { return node_ == nullptr; }
    bool IsNull() const { return type() == Type::Null; }
    bool IsBool() const { return type() == Type::Boolean; }
    bool IsNumber() const { return type() == Type::Number; }
    bool IsString() const { return type() == Type::String; }
    bool IsArray() const { return type() == Type::Array; }
    bool IsObject() const { return type() == Type::Object; }

    // The member `key` of an object (missing when absent or when this is no object).
    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    // Element `index` of an array (missing when past the end or when this is no array).
    Json At(std::size_t index) const;
    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;
    // The elements of an array, in order (empty for anything else).
    std::vector<Json> Elements() const;
    // The keys of an object, in byte order (empty for anything else). A key given twice in the
    // text keeps its last value.
    std::vector<std::string> Keys() const;

    bool AsBool(bool fallback) const;
    int AsInt(int fallback) const;
    double AsDouble(double fallback) const;
    // As AsDouble, when the number fits in a float.
    float AsFloat(float fallback) const;
    std::string AsString(std::string_view fallback = {}) const;

    // The same of the member `key`.
    bool GetBool(std::string_view key, bool fallback) const { return (*this)[key].AsBool(fallback); }
    int GetInt(std::string_view key, int fallback) const { return (*this)[key].AsInt(fallback); }
    double GetDouble(std::string_view key, double fallback) const { return (*this)[key].AsDouble(fallback); }
    float GetFloat(std::string_view key, float fallback) const { return (*this)[key].AsFloat(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].AsString(fallback);
    }

private:
    Json(std::shared_ptr<const void> document, const void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const void> document_;  // keeps the parsed tree alive
    const void* node_ = nullptr;            // the value within it; null when missing
};

}  // namespace engine
