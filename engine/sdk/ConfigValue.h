#pragma once
// One value of the remote configuration, kept as text and read as a boolean, a number or text.
// A key that is not there reads empty: false, 0 and "".
#include <string>

namespace engine::sdk {

enum class ValueSource { Static = 0, Default, Remote };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // "true", "1", "yes", "y" and "on" (any case) are true; everything else false.
    bool BooleanValue() const;
    // The text read as a decimal number; 0 when it is none.
    double DoubleValue() const;
    long long LongValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace engine::sdk
