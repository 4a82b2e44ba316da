/*
 * Parses bounded JSON text into a shared tree and reads values out of it without throwing on a
 * wrong type. Parse checks size, then depth, then syntax, and returns a view of the root. Lookups
 * return further views that share ownership of the same tree, which is not changed after parsing,
 * so their node pointers stay valid. The typed readers check the kind first and then fetch the
 * stored value directly.
 */
#include "engine/storage/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Node pointers are untyped so that the header needs no nlohmann type. The caller must have ruled
// out null.
const json& NodeOf(const void* node) { return *static_cast<const json*>(node); }

// The deepest nesting of arrays and objects in `text`, counted up to `limit` + 1. Exact for
// JSON text; for anything else it only needs to be at least as deep as what the parser would
// build before it gives up.
int NestingDepth(std::string_view text, int limit) {
    // Brackets inside strings do not count: [{"a":"]"}] has depth 2. The scan uses counters rather
    // than recursion, so deep input costs it no stack.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so \" does not end the string, whereas
            // in \\" the quote does.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 64 the scan stops at the 65th open bracket and returns 65, enough
            // for the caller to refuse.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Without the check for depth above 0, stray closing brackets would hide later
            // nesting: "]]][[[" would count as 0 instead of 3.
            --depth;
        }
    }
    return deepest;
}

// Reads only where a text stops being JSON, for the refusal's reason.
struct ErrorFinder : nlohmann::json_sax<json> {
    // Stays 0 unless parse_error sets it. The other callbacks return true to keep the parser
    // going; parse_error returns false to stop it.
    std::size_t position = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        position = at;
        return false;
    }
};

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, const JsonLimits& limits, std::string* why) {
    // The size check comes first because it costs nothing and bounds the depth scan; both come
    // before a tree is built.
    if (text.size() > limits.maxBytes) {
        SetWhy(why, "longer than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        SetWhy(why, "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        return std::nullopt;
    }
    try {
        // The last argument turns exceptions off for syntax errors, which give a discarded value
        // instead.
        auto document = std::make_shared<json>(json::parse(text.begin(), text.end(), nullptr, false));
        if (document->is_discarded()) {
            // The first parse does not report where it failed, so the text is parsed again, but
            // only when the caller wants a reason.
            if (why) {
                ErrorFinder finder;
                json::sax_parse(text.begin(), text.end(), &finder);
                *why = "not JSON (at byte " + std::to_string(finder.position) + ")";
            }
            return std::nullopt;
        }
        // Taken before `document` is moved from. The converted shared_ptr still destroys the tree
        // as a json, although its type is now void.
        const void* root = document.get();
        return Json(std::shared_ptr<const void>(std::move(document)), root);
    } catch (const std::exception& e) {
        // Only running out of memory gets here: the parser itself is asked not to throw.
        SetWhy(why, e.what());
        return std::nullopt;
    }
}

Json::Type Json::type() const {
    // Missing means that there is no value at all; a JSON null has a node and gives Type::Null.
    if (!node_) return Type::Missing;
    switch (NodeOf(node_).type()) {
        case json::value_t::null: return Type::Null;
        case json::value_t::boolean: return Type::Boolean;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return Type::Number;
        case json::value_t::string: return Type::String;
        case json::value_t::array: return Type::Array;
        case json::value_t::object: return Type::Object;
        default: return Type::Missing;  // binary and discarded values never come from text
    }
}

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const json& object = NodeOf(node_);
    const auto it = object.find(key);
    if (it == object.end()) return {};
    // The view points at the member inside the tree and takes its own share of the document, so it
    // may outlive the view it came from.
    return Json(document_, &*it);
}

// A member whose value is null counts as present.
bool Json::Has(std::string_view key) const { return !(*this)[key].IsMissing(); }

Json Json::At(std::size_t index) const {
    // IsArray is false for a missing value, so the null node is never dereferenced.
    if (!IsArray() || index >= NodeOf(node_).size()) return {};
    return Json(document_, &NodeOf(node_)[index]);
}

std::size_t Json::Size() const { return IsArray() || IsObject() ? NodeOf(node_).size() : 0; }

std::vector<Json> Json::Elements() const {
    std::vector<Json> elements;
    if (!IsArray()) return elements;
    elements.reserve(NodeOf(node_).size());
    for (const json& element : NodeOf(node_)) elements.push_back(Json(document_, &element));
    return elements;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : NodeOf(node_).items()) keys.push_back(member.key());
    return keys;
}

bool Json::AsBool(bool fallback) const {
    if (!IsBool()) return fallback;
    // get_ref throws when the stored kind differs from the one asked for, which the check above
    // rules out.
    return NodeOf(node_).get_ref<const json::boolean_t&>();
}

int Json::AsInt(int fallback) const {
    if (!IsNumber()) return fallback;
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const json& node = NodeOf(node_);
    // By the stored kind: an unsigned number also counts as an "integer" to the library.
    switch (node.type()) {
        // The parser stores -3 as a signed integer, 5 as an unsigned one and 7.0 or 1e3 as
        // floating point, so each kind needs its own range check.
        case json::value_t::number_integer: {
            const auto i = node.get_ref<const json::number_integer_t&>();
            return i >= kMin && i <= kMax ? static_cast<int>(i) : fallback;
        }
        case json::value_t::number_unsigned: {
            const auto u = node.get_ref<const json::number_unsigned_t&>();
            // 2147483647 passes and 2147483648 gives the fallback. No lower bound is needed, and
            // the cast keeps the comparison unsigned.
            return u <= static_cast<json::number_unsigned_t>(kMax) ? static_cast<int>(u) : fallback;
        }
        default: {
            // 7.0 equals its truncation and gives 7; 7.5 does not and gives the fallback. The
            // range is tested before the cast because converting a double that does not fit in an
            // int is undefined.
            const double d = node.get_ref<const json::number_float_t&>();
            // Compared as doubles, which hold every 32-bit integer exactly.
            if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(kMin) ||
                d > static_cast<double>(kMax)) {
                return fallback;
            }
            return static_cast<int>(d);
        }
    }
}

double Json::AsDouble(double fallback) const {
    if (!IsNumber()) return fallback;
    const json& node = NodeOf(node_);
    switch (node.type()) {
        // Integers beyond 2^53 may be rounded: 9007199254740993 reads as 9007199254740992.
        case json::value_t::number_integer: return static_cast<double>(node.get_ref<const json::number_integer_t&>());
        case json::value_t::number_unsigned: return static_cast<double>(node.get_ref<const json::number_unsigned_t&>());
        default: return node.get_ref<const json::number_float_t&>();
    }
}

float Json::AsFloat(float fallback) const {
    if (!IsNumber()) return fallback;
    const double d = AsDouble(0.0);
    // Written as a negation so that a NaN, which fails every comparison, also gives the fallback.
    // 1e39 is a valid double but too large for a float, so it is refused before the cast.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return fallback;
    return static_cast<float>(d);
}

std::string Json::AsString(std::string_view fallback) const {
    // The result is an owned copy either way, so it depends neither on the document nor on the
    // text behind `fallback`.
    if (!IsString()) return std::string(fallback);
    return NodeOf(node_).get_ref<const json::string_t&>();
}

}  // namespace engine
