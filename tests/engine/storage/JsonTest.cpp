/*
 * Checks the JSON reader, from the text it refuses to the values it hands out. Parse gives a
 * document, or nothing and a reason, within limits on size and depth that the caller may set. A
 * lookup gives another Json, and one that finds nothing gives a missing value that can itself be
 * looked into, so chains need no checks on the way. Getters return the caller's fallback when the
 * value has another type or does not fit.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json;
using engine::JsonLimits;

// Nested(3) gives [[[1]]]. The depth must not be negative, as the cast would turn it into a huge
// count.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonTest, RefusesWhatIsNotJsonOrOverItsLimits) {
    // The text is a std::string because one row holds a NUL byte, where a C string would end
    // early.
    struct Row {
        const char* name;
        std::string text;
    };
    // Some rows sit just past a limit: 1e999 is above the largest double, about 1.8e308, and the
    // two quotes put the last row 2 bytes over the size allowed. In the UTF-8 row, 0xC3 opens a
    // two-byte character that the closing quote cannot complete. The 200000 open brackets must end
    // in a refusal, not in exhausted stack.
    const Row rows[] = {
        {"empty", ""},
        {"garbage", "not json"},
        {"cut off", "{\"a\": [1, 2"},
        {"trailing text", "{} {}"},
        {"bare word", "{\"a\": yes}"},
        {"comment", "// feed\n{}"},
        {"single quotes", "{'a': 1}"},
        {"unterminated string", "\"abc"},
        {"malformed UTF-8 in a string", "\"caf\xc3\""},
        {"NUL byte", std::string("{\"a\"\0: 1}", 9)},
        {"number past a double", "[1e999]"},
        {"nested one level too deep", Nested(JsonLimits::kDefaultMaxDepth + 1)},
        {"nested without end", std::string(200000, '[')},
        {"over the size limit", "\"" + std::string(JsonLimits::kDefaultMaxBytes, 'x') + "\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string why;
        EXPECT_FALSE(Json::Parse(row.text, {}, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
}

TEST(JsonTest, LimitsAreTheCallersAndBracketsInStringsDoNotCountAsNesting) {
    EXPECT_TRUE(Json::Parse(Nested(JsonLimits::kDefaultMaxDepth)).has_value());
    EXPECT_FALSE(Json::Parse(Nested(3), {.maxBytes = 1024, .maxDepth = 2}).has_value());
    // The text is 9 bytes long, so a limit of 8 refuses it and a limit of 9, being inclusive, lets
    // it through.
    EXPECT_FALSE(Json::Parse("[1, 2, 3]", {.maxBytes = 8}).has_value());
    EXPECT_TRUE(Json::Parse("[1, 2, 3]", {.maxBytes = 9}).has_value());

    // The object is the one level allowed. The escaped quote must not end the string, or the four
    // brackets after it would count as nesting.
    const auto brackets = Json::Parse("{\"a\": \"[[[[\\\"[[[[\"}", {.maxBytes = 1024, .maxDepth = 1});
    ASSERT_TRUE(brackets.has_value());
    EXPECT_EQ(brackets->GetString("a"), "[[[[\"[[[[");
}

TEST(JsonTest, DeepDocumentWithinTheLimitReadsToTheBottom) {
    auto doc = Json::Parse(Nested(JsonLimits::kDefaultMaxDepth, "42"));
    ASSERT_TRUE(doc.has_value());
    Json value = *doc;
    // Each step goes one array down, so after kDefaultMaxDepth steps the value is the number
    // itself, which has no element 0.
    for (int i = 0; i < JsonLimits::kDefaultMaxDepth; ++i) value = value.At(0);
    EXPECT_EQ(value.AsInt(-1), 42);
    EXPECT_TRUE(value.At(0).IsMissing());
}

// Gives each test one parsed document with values at and just past the edges of the number types,
// and one or more of every JSON type.
class JsonGetterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsed = Json::Parse(R"({
            "five": 5, "negative": -7, "max": 2147483647, "min": -2147483648,
            "overMax": 2147483648, "underMin": -2147483649, "unsignedHuge": 18446744073709551615,
            "pastUint64": 123456789012345678901234567890, "huge": 1e300, "tiny": -1e300,
            "fraction": 2.5, "wholeFloat": 7.0, "exponent": 1e3, "negativeZero": -0.0,
            "text": "5", "empty": "", "yes": true, "no": false, "nothing": null,
            "list": [1, "two", {"three": 3}], "object": {"inner": {"deep": "value"}}
        })");
        // A fatal failure in SetUp keeps the test body from running, so no test reads an empty
        // doc.
        ASSERT_TRUE(parsed.has_value());
        doc = *parsed;
    }
    Json doc;
};

// What counts is the value, not the spelling: 7.0 and 1e3 are whole and read as 7 and 1000, while
// 2.5 is not rounded. The range ends exactly at -2147483648 and 2147483647, and one step beyond
// either gives the fallback.
TEST_F(JsonGetterTest, WholeNumbersReadOnlyWhenTheyFitIn32Bits) {
    // Not -1 or 0, which a wrapped or truncated number could give by chance.
    constexpr int kFallback = 12345;
    // The least int is written as -2147483647 - 1 because 2147483648 alone does not fit in an int.
    const struct {
        const char* key;
        int expected;
    } rows[] = {
        {"five", 5},
        {"negative", -7},
        {"max", 2147483647},
        {"min", -2147483647 - 1},
        {"overMax", kFallback},
        {"underMin", kFallback},
        {"unsignedHuge", kFallback},
        {"pastUint64", kFallback},
        {"huge", kFallback},
        {"tiny", kFallback},
        {"fraction", kFallback},
        {"wholeFloat", 7},
        {"exponent", 1000},
        {"negativeZero", 0},
        {"text", kFallback},
        {"yes", kFallback},
        {"nothing", kFallback},
        {"list", kFallback},
        {"object", kFallback},
        {"absent", kFallback},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(doc.GetInt(row.key, kFallback), row.expected);
    }
}

TEST_F(JsonGetterTest, EachReaderTakesOnlyItsOwnTypeAndOtherwiseGivesTheFallback) {
    EXPECT_EQ(doc.GetString("text", "d"), "5");
    // An empty string is a value, so the fallback is not used; null and an absent key do give it.
    EXPECT_EQ(doc.GetString("empty", "d"), "");
    EXPECT_EQ(doc.GetString("five", "d"), "d");
    EXPECT_EQ(doc.GetString("nothing", "d"), "d");
    EXPECT_EQ(doc.GetString("absent", "d"), "d");

    EXPECT_TRUE(doc.GetBool("yes", false));
    EXPECT_FALSE(doc.GetBool("no", true));
    // Numbers and strings are not turned into truth values: 5 and "5" both leave the fallback.
    EXPECT_TRUE(doc.GetBool("five", true));
    EXPECT_FALSE(doc.GetBool("text", false));
    EXPECT_TRUE(doc.GetBool("nothing", true));

    EXPECT_DOUBLE_EQ(doc.GetDouble("fraction", 0.0), 2.5);
    EXPECT_DOUBLE_EQ(doc.GetDouble("five", 0.0), 5.0);
    EXPECT_DOUBLE_EQ(doc.GetDouble("huge", 0.0), 1e300);
    // GetInt refuses this number, but a double can hold it, rounded to 2 to the power 64.
    EXPECT_DOUBLE_EQ(doc.GetDouble("unsignedHuge", 0.0), 18446744073709551615.0);
    EXPECT_DOUBLE_EQ(doc.GetDouble("text", -3.0), -3.0);
    EXPECT_DOUBLE_EQ(doc.GetDouble("yes", -3.0), -3.0);

    EXPECT_FLOAT_EQ(doc.GetFloat("fraction", 0.0f), 2.5f);
    // 1e300 is far above the largest float, about 3.4e38, and gives the fallback instead of
    // infinity.
    EXPECT_FLOAT_EQ(doc.GetFloat("huge", -3.0f), -3.0f);
    EXPECT_FLOAT_EQ(doc.GetFloat("tiny", -3.0f), -3.0f);
}

TEST_F(JsonGetterTest, LookupsChainThroughMissingAndWrongTypedValues) {
    EXPECT_EQ(doc["object"]["inner"].GetString("deep"), "value");
    EXPECT_EQ(doc["list"].At(2).GetInt("three", 0), 3);
    EXPECT_EQ(doc["list"].At(1).AsString(), "two");

    // Each of these ends in a missing value by another route; a default-constructed Json behaves
    // the same.
    const Json chains[] = {
        doc["absent"]["more"].At(3)["still"],  // missing all the way
        doc["list"]["three"],                  // a key of an array
        doc["object"].At(0),                   // an index of an object
        doc["list"].At(3),                     // past the end
        doc["text"]["x"],                      // a key of a string
        Json(),
    };
    for (const Json& missing : chains) {
        EXPECT_TRUE(missing.IsMissing());
        EXPECT_EQ(missing.type(), Json::Type::Missing);
        EXPECT_EQ(missing.AsInt(9), 9);
        EXPECT_EQ(missing.AsString("d"), "d");
        EXPECT_TRUE(missing.AsBool(true));
        EXPECT_EQ(missing.Size(), 0u);
        EXPECT_TRUE(missing.Keys().empty());
        EXPECT_TRUE(missing.Elements().empty());
    }
    // A key whose value is null is present, unlike an absent key, although the getters give the
    // fallback for both.
    EXPECT_TRUE(doc.Has("nothing"));
    EXPECT_TRUE(doc["nothing"].IsNull());
    EXPECT_FALSE(doc.Has("absent"));
}

TEST(JsonTest, ArraysAndObjectsListWhatTheyHold) {
    auto doc = Json::Parse(R"({"b": [3, 1, 2], "a": {"z": 1, "y": 2}, "twice": 1, "twice": 2})");
    ASSERT_TRUE(doc.has_value());
    // Keys come sorted, not in the order of the text, which has b before a. A repeated key is
    // listed once and its last value wins.
    EXPECT_EQ(doc->Keys(), (std::vector<std::string>{"a", "b", "twice"}));
    EXPECT_EQ(doc->GetInt("twice", 0), 2);
    EXPECT_EQ((*doc)["a"].Size(), 2u);
    std::vector<int> values;
    for (const Json& v : (*doc)["b"].Elements()) values.push_back(v.AsInt(0));
    // Elements keep the order of the text.
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(Json::Parse("[]")->IsArray());
    EXPECT_EQ(Json::Parse("\"top\"")->AsString(), "top");
}

TEST(JsonTest, AViewKeepsItsDocumentAlive) {
    Json inner;
    {
        auto doc = Json::Parse(R"({"entries": [{"name": "kept"}]})");
        ASSERT_TRUE(doc.has_value());
        // The view leaves the block while doc is destroyed at its end, so it has to share
        // ownership of the document for the read below to work.
        inner = (*doc)["entries"].At(0);
    }
    EXPECT_EQ(inner.GetString("name"), "kept");
}

}  // namespace
