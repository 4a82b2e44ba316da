// Feeds arbitrary text to the JSON reader that the promotion feed, the remote values and the
// service scenario files go through. Parsing must never throw or crash, and every reader of
// every value must keep its promises: a number read as a whole number is the same number read
// as a double, a fallback comes back only for what the reader does not take, and the views of
// arrays and objects agree with their sizes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace {

using engine::Json;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void Walk(const Json& value, int depth) {
    Check(depth <= engine::JsonLimits::kDefaultMaxDepth + 1);
    Check(!value.IsMissing());

    const int a = value.AsInt(1), b = value.AsInt(2);
    if (a == b) {
        // A whole number was read: it is what the value holds.
        Check(value.IsNumber() && value.AsDouble(0.5) == static_cast<double>(a));
    } else {
        Check(a == 1 && b == 2);
    }
    Check(value.IsBool() == (value.AsBool(true) == value.AsBool(false)));
    Check(value.IsString() == (value.AsString("a") == value.AsString("b")));
    Check(value.IsNumber() == (value.AsDouble(0.5) == value.AsDouble(0.25)));
    if (value.IsNumber()) Check(std::isfinite(value.AsDouble(0.0)));

    if (value.IsArray()) {
        const auto elements = value.Elements();
        Check(elements.size() == value.Size());
        Check(value.At(value.Size()).IsMissing());
        for (const Json& element : elements) Walk(element, depth + 1);
    } else if (value.IsObject()) {
        const auto keys = value.Keys();
        Check(keys.size() == value.Size());
        for (const std::string& key : keys) {
            Check(value.Has(key));
            Walk(value[key], depth + 1);
        }
    } else {
        Check(value.Size() == 0 && value.Keys().empty() && value.Elements().empty());
        Check(value.At(0).IsMissing() && value["key"].IsMissing());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto document = Json::Parse(text, {}, &why);
    Check(document.has_value() == why.empty());
    if (document) Walk(*document, 0);
    // The same text, tighter limits: refused, or the same document.
    const auto small = Json::Parse(text, {.maxBytes = 64, .maxDepth = 3});
    if (small) Check(document.has_value() && small->type() == document->type() && small->Size() == document->Size());
    return 0;
}
