// Containers to JSON and back: the stored shapes, a round trip through the
// JSON text for every container kind, and decoding that keeps the entries it
// can read and skips the rest, for every kind.
#include "shell/data/coded_text.h"
#include "shell/data/data_coder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
// Map types by name, so they can stand inside the test macros.
using IntToInt = std::map<int, int>;
using IntToFloat = std::map<int, float>;
using IntToDouble = std::map<int, double>;
using IntToText = std::map<int, std::string>;
using TextToInt = std::map<std::string, int>;
using TextToFloat = std::map<std::string, float>;
using TextToDouble = std::map<std::string, double>;
using TextToText = std::map<std::string, std::string>;

// Decodes the JSON text on top of start and returns the outcome. A filled start shows what Decode
// adds, overwrites or leaves alone; without one the container begins empty. The text must be valid
// JSON, since Json::parse throws otherwise and the test fails before Decode runs.
template <class Container>
Container decoded(const char* json, Container start = {}) {
    DataCoder::Decode(Json::parse(json), start);
    return start;
}

// --- shapes -----------------------------------------------------------------

TEST(DataCoderEncode, MapsBecomeObjectsOfTexts) {
    // nlohmann::json keeps object keys sorted as text, so dump gives a fixed order that can be
    // compared as a string.
    EXPECT_EQ(DataCoder::Encode(std::map<int, int>{{3, 120}, {5, 98}}).dump(), R"({"3":"120","5":"98"})");
    EXPECT_EQ(DataCoder::Encode(std::map<int, std::string>{{-1, "a"}}).dump(), R"({"-1":"a"})");
    // The float has to be formatted as a float: widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(DataCoder::Encode(std::map<std::string, float>{{"k", 0.1f}}).dump(), R"({"k":"0.1"})");
    EXPECT_EQ(DataCoder::Encode(std::map<std::string, double>{{"k", 2.0}}).dump(), R"({"k":"2"})");
}

TEST(DataCoderEncode, ListsAndSetsBecomeArraysOfNumbersOrStrings) {
    EXPECT_EQ(DataCoder::Encode(std::vector<int>{3, 1, 3}).dump(), "[3,1,3]");
    // These are JSON numbers and not texts, yet 0.1f must still show as 0.1 without the extra
    // digits of its double value.
    EXPECT_EQ(DataCoder::Encode(std::vector<float>{0.1f, 2.5f}).dump(), "[0.1,2.5]");
    // A set is written in its own sorted order, so -1.25 leads although it is listed second.
    EXPECT_EQ(DataCoder::Encode(std::set<double>{0.5, -1.25}).dump(), "[-1.25,0.5]");
    // The text 5 keeps its quotes, so it stays distinct from the number 5 in the stored form.
    EXPECT_EQ(DataCoder::Encode(std::vector<std::string>{"5", "五"}).dump(), R"(["5","五"])");
}

TEST(DataCoderEncode, EmptyContainersGiveEmptyArraysAndObjects) {
    EXPECT_EQ(DataCoder::Encode(std::vector<int>{}).dump(), "[]");
    EXPECT_EQ(DataCoder::Encode(std::set<std::string>{}).dump(), "[]");
    EXPECT_EQ(DataCoder::Encode(std::map<int, int>{}).dump(), "{}");
    EXPECT_EQ(DataCoder::Encode(std::map<std::string, std::string>{}).dump(), "{}");
}

// --- round trip through the stored text, every container kind ----------------

template <class C>
struct Sample;
// Covers both ends of the int range. The lowest is spelled as a subtraction because the literal
// 2147483648 does not fit an int.
template <> struct Sample<std::vector<int>> { static std::vector<int> get() { return {0, -7, 2147483647, -2147483647 - 1, 7}; } };
// 3.4028235e38f is the largest finite float, so the range check must accept the limit itself.
template <> struct Sample<std::vector<float>> { static std::vector<float> get() { return {0.1f, -3.5f, 1e-30f, 3.4028235e38f}; } };
// 1.0 / 3 survives only if enough digits are written, and 5e-324 is the smallest double above
// zero, which must not be lost as an underflow.
template <> struct Sample<std::vector<double>> { static std::vector<double> get() { return {0.1, 1.0 / 3, -1e300, 5e-324}; } };
// The empty text and the text 12 must come back as they were, neither dropped nor turned into a
// number.
template <> struct Sample<std::vector<std::string>> { static std::vector<std::string> get() { return {"", "a b", "黑白", "12"}; } };
template <> struct Sample<std::set<int>> { static std::set<int> get() { return {-1, 0, 99}; } };
template <> struct Sample<std::set<float>> { static std::set<float> get() { return {0.3f, 1.0f / 3}; } };
template <> struct Sample<std::set<double>> { static std::set<double> get() { return {0.3, 2.0 / 3}; } };
template <> struct Sample<std::set<std::string>> { static std::set<std::string> get() { return {"x", "y z"}; } };
template <> struct Sample<std::map<int, int>> { static std::map<int, int> get() { return {{1, 12}, {-4, 0}, {300, 2147483647}}; } };
template <> struct Sample<std::map<int, float>> { static std::map<int, float> get() { return {{1, 0.1f}, {2, -7.75f}}; } };
template <> struct Sample<std::map<int, double>> { static std::map<int, double> get() { return {{1, 0.1}, {2, 1.0 / 7}}; } };
template <> struct Sample<std::map<int, std::string>> { static std::map<int, std::string> get() { return {{1, ""}, {2, "12"}}; } };
// An empty string is a valid JSON key, so the entry under it has to survive too.
template <> struct Sample<std::map<std::string, int>> { static std::map<std::string, int> get() { return {{"", 1}, {"关卡", -2}}; } };
template <> struct Sample<std::map<std::string, float>> { static std::map<std::string, float> get() { return {{"a", 1e10f}}; } };
template <> struct Sample<std::map<std::string, double>> { static std::map<std::string, double> get() { return {{"a", 1e-10}}; } };
template <> struct Sample<std::map<std::string, std::string>> { static std::map<std::string, std::string> get() { return {{"a", "b"}, {"7", "8"}}; } };

template <class C>
class DataCoderRoundTrip : public ::testing::Test {};
using Containers = ::testing::Types<
    std::vector<int>, std::vector<float>, std::vector<double>, std::vector<std::string>,
    std::set<int>, std::set<float>, std::set<double>, std::set<std::string>,
    std::map<int, int>, std::map<int, float>, std::map<int, double>, std::map<int, std::string>,
    std::map<std::string, int>, std::map<std::string, float>, std::map<std::string, double>,
    std::map<std::string, std::string>>;
// Creates the round-trip test once for each listed type. A type added to Containers also needs its
// own Sample specialisation, because the general template is declared without a body and would not
// compile.
TYPED_TEST_SUITE(DataCoderRoundTrip, Containers);

TYPED_TEST(DataCoderRoundTrip, ThroughTheJsonTextGivesTheSameValues) {
    const TypeParam original = Sample<TypeParam>::get();
    // Going through dump and parse, instead of handing the Json value straight over, also catches
    // digits lost in the text.
    const std::string stored = DataCoder::Encode(original).dump();
    TypeParam back;
    DataCoder::Decode(Json::parse(stored), back);
    // The comparison is exact, with no tolerance, so a float or double that changes in its last
    // digit fails.
    EXPECT_EQ(back, original) << stored;
}

// --- decoding mixed entries ---------------------------------------------------

TEST(DataCoderDecode, IntegerListKeepsWholeNumbersOnly) {
    // Six of the seventeen entries survive. Blanks around a number and a leading plus are
    // accepted; 6.0 is dropped because the JSON parser reads it as a floating number, and
    // 2147483648 and -2147483649 each lie one step outside 32 bits.
    EXPECT_EQ(decoded<std::vector<int>>(
                  R"([1, "2", " 3 ", "+4", "-5", 6.0, "7.5", "x", "", null, true, 2147483648,
                      "2147483647", "-2147483649", [1], {"a": 1}, "0x10"])"),
              (std::vector<int>{1, 2, 3, 4, -5, 2147483647}));
}

TEST(DataCoderDecode, FloatAndDoubleListsKeepFiniteNumbersInRange) {
    // 1e39 is above the largest float, about 3.4e38, and is skipped, while the whole number 7 is
    // taken as 7.0.
    EXPECT_EQ(decoded<std::vector<float>>(R"([1.5, "2.25", "1e3", "x", "nan", "inf", "1e39", null, 7])"),
              (std::vector<float>{1.5f, 2.25f, 1000.0f, 7.0f}));
    // The limit follows the element type: 1e308 fits a double, 1e309 overflows it and is skipped.
    EXPECT_EQ(decoded<std::vector<double>>(R"([0.1, "1e308", "1e309", "-2.5", "abc", 3, "-inf"])"),
              (std::vector<double>{0.1, 1e308, -2.5, 3.0}));
}

TEST(DataCoderDecode, StringListTakesEveryValueAsText) {
    // Values that are not strings become their compact JSON text, so [1, 2] turns into [1,2]. Only
    // null is skipped; the empty text counts as a value and stays.
    EXPECT_EQ(decoded<std::vector<std::string>>(R"([5, "a", 1.5, true, null, [1, 2], ""])"),
              (std::vector<std::string>{"5", "a", "1.5", "true", "[1,2]", ""}));
}

TEST(DataCoderDecode, SetsParseAsListsAndCollapseDuplicates) {
    // The number 3 and the text 3 parse to the same int, so five entries leave two.
    EXPECT_EQ(decoded<std::set<int>>(R"([3, "3", 1, "x", " 1"])"), (std::set<int>{1, 3}));
    EXPECT_EQ(decoded<std::set<float>>(R"([0.5, "0.5", "nan", "y"])"), (std::set<float>{0.5f}));
    EXPECT_EQ(decoded<std::set<double>>(R"([0.5, "2", "1e999"])"), (std::set<double>{0.5, 2.0}));
    EXPECT_EQ(decoded<std::set<std::string>>(R"(["a", "a", 1, null])"), (std::set<std::string>{"1", "a"}));
}

TEST(DataCoderDecode, IntegerKeyedMapsSkipEntriesWithAnUnreadableKeyOrValue) {
    // One unreadable half is enough to lose the entry: x is no integer key, and 7.5 is no integer
    // value.
    EXPECT_EQ(decoded<IntToInt>(R"({"1": "12", "x": "3", "2": "7.5"})"), (IntToInt{{1, 12}}));
    // The key 99999999999 does not fit 32 bits, so its readable value is lost with it. Values may
    // be numbers or texts, as 9 and -6 show.
    EXPECT_EQ(decoded<IntToInt>(R"({"4": 9, "5": null, "99999999999": "1", "-6": "-6"})"),
              (IntToInt{{4, 9}, {-6, -6}}));
    EXPECT_EQ(decoded<IntToFloat>(R"({"1": "0.5", "2": "x", "y": "1", "3": 2})"),
              (IntToFloat{{1, 0.5f}, {3, 2.0f}}));
    EXPECT_EQ(decoded<IntToDouble>(R"({"1": "0.1", "2": "1e400", "z": "1"})"),
              (IntToDouble{{1, 0.1}}));
    EXPECT_EQ(decoded<IntToText>(R"({"1": "a", "x": "b", "2": 3, "3": null})"),
              (IntToText{{1, "a"}, {2, "3"}}));
}

TEST(DataCoderDecode, TextKeyedMapsKeepEveryKeyAndSkipUnreadableValues) {
    // Text keys are not parsed, so even the empty key is kept and only the value decides.
    EXPECT_EQ(decoded<TextToInt>(R"({"a": "1", "b": "x", "c": 2, "": "3"})"),
              (TextToInt{{"a", 1}, {"c", 2}, {"", 3}}));
    EXPECT_EQ(decoded<TextToFloat>(R"({"a": "1.5", "b": "inf"})"),
              (TextToFloat{{"a", 1.5f}}));
    EXPECT_EQ(decoded<TextToDouble>(R"({"a": 2.5, "b": []})"),
              (TextToDouble{{"a", 2.5}}));
    // A text map takes the number 5 and the value false as their JSON text; null is the one value
    // skipped.
    EXPECT_EQ(decoded<TextToText>(R"({"a": "x", "b": 5, "c": null, "d": false})"),
              (TextToText{{"a", "x"}, {"b", "5"}, {"d", "false"}}));
}

TEST(DataCoderDecode, AddsToWhatIsThereAndOverwritesTheSameKey) {
    // Key 1 goes from 5 to 6, key 2 is new, and key 9 stays although the JSON does not mention it.
    EXPECT_EQ(decoded<IntToInt>(R"({"1": "6", "2": "8"})", {{1, 5}, {9, 9}}),
              (IntToInt{{1, 6}, {2, 8}, {9, 9}}));
    // A list is appended to and not replaced, so a caller that wants just the stored entries must
    // start from an empty one.
    EXPECT_EQ(decoded<std::vector<std::string>>(R"(["b"])", {"a"}), (std::vector<std::string>{"a", "b"}));
}

TEST(DataCoderDecode, AValueOfTheWrongShapeChangesNothing) {
    // Lists need an array and maps need an object. Anything else, null included, leaves the old
    // contents and does not clear them.
    EXPECT_EQ(decoded<std::vector<int>>(R"({"1": 1})", {7}), (std::vector<int>{7}));
    EXPECT_EQ(decoded<std::vector<int>>("null", {7}), (std::vector<int>{7}));
    EXPECT_EQ(decoded<IntToInt>("[1, 2]", {{1, 1}}), (IntToInt{{1, 1}}));
    EXPECT_EQ(decoded<TextToText>(R"("text")"), (TextToText{}));
}

// --- the number texts ---------------------------------------------------------

TEST(CodedText, IntegersMustBeOneWholeDecimalNumberIn32Bits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // One sign, leading zeros and blanks at either end are allowed, and 007 is read as decimal 7.
    // Characters left over after the digits, as in 1e3 or 1 2, make the whole text invalid instead
    // of giving 1.
    const Case cases[] = {
        {"12", 12}, {" 12\t", 12}, {"+7", 7}, {"-7", -7}, {"007", 7},
        {"-2147483648", std::numeric_limits<int>::min()}, {"2147483648", std::nullopt},
        {"7.5", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt}, {"+", std::nullopt},
        {"+-1", std::nullopt}, {"--1", std::nullopt}, {"1e3", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(coded_text::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(CodedText, FloatsMustBeFiniteAndInRange) {
    // Compared with a float literal, because the double 0.1 is not equal to the nearest float.
    EXPECT_EQ(coded_text::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(coded_text::ParseFloat("+2e3"), 2000.0f);
    EXPECT_EQ(coded_text::ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(coded_text::ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(coded_text::ParseDouble("-inf"), std::nullopt);
    EXPECT_EQ(coded_text::ParseDouble("1e308"), 1e308);
    // The same digits are expected for float and double, each being the shortest text that reads
    // back to the value in its own type.
    EXPECT_EQ(coded_text::Format(0.1f), "0.1");
    EXPECT_EQ(coded_text::Format(0.1), "0.1");
}

}  // namespace
