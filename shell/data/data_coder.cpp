/*
 * Converts containers to JSON and back through a few templates, with the public overloads as thin
 * entry points that pick the types. Encoding writes sequence elements as JSON numbers or strings
 * but map members as texts. Decoding takes both through one path: JSON value to text, then text to
 * the target type, dropping what does not parse. So an array holding 5 and "5" reads as two equal
 * ints.
 */
#include "shell/data/data_coder.h"

#include "shell/data/coded_text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace {

using Json = nlohmann::json;

// One element as an array holds it.
Json element(int value) { return value; }
// For int and string elements these plain overloads win over the template below, which is left
// with float and double.
Json element(const std::string& value) { return value; }
template <class F>
Json element(F value) {
    // From the shortest text, so a float 0.1 is written 0.1 rather than the
    // double nearest to it; a value that is not finite is written as null.
    if (!std::isfinite(value)) return static_cast<double>(value);
    // Casting 0.1f straight to double would store 0.10000000149011612; going through "0.1" stores
    // 0.1. The text of a finite value parses back, so the optional is filled before it is
    // dereferenced.
    return *coded_text::ParseDouble(coded_text::Format(value));
}

// One value as a map member holds it: always a text.
std::string text(const std::string& value) { return value; }
// A string argument prefers the plain overload above, so numbers alone are formatted here.
template <class N>
std::string text(N value) { return coded_text::Format(value); }

// The final branch serves std::string and cannot fail. The branches are chosen at compile time
// because each returns a different type, which would not convert to the optional of another T.
template <class T>
std::optional<T> fromText(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) return coded_text::ParseInt(text);
    else if constexpr (std::is_same_v<T, float>) return coded_text::ParseFloat(text);
    else if constexpr (std::is_same_v<T, double>) return coded_text::ParseDouble(text);
    else return text;
}

// The text form decides what fits: for int, the number 5 gives "5" and is read, but 5.0 gives
// "5.0" and is dropped. A string target takes either text as it is.
template <class T>
std::optional<T> fromJson(const Json& value) {
    auto form = coded_text::TextOf(value);
    if (!form) return std::nullopt;
    return fromText<T>(*form);
}

// These two overloads let decodeSequence fill both container kinds: a vector keeps duplicates, a
// set drops them.
template <class T>
void add(std::vector<T>& list, T value) { list.push_back(std::move(value)); }
template <class T>
void add(std::set<T>& set, T value) { set.insert(std::move(value)); }

// Starts from an explicit array so that an empty container gives [] and not null. A set comes out
// in ascending order.
template <class Sequence>
Json encodeSequence(const Sequence& values) {
    Json array = Json::array();
    for (const auto& v : values) array.push_back(element(v));
    return array;
}

// Members are ordered by key text, not by number: int keys 9 and 10 come out as "10", "9". A NaN
// value is written as a text, which decodeMap later skips as not finite.
template <class Map>
Json encodeMap(const Map& map) {
    Json table = Json::object();
    for (const auto& [key, value] : map) table[text(key)] = text(value);
    return table;
}

// Skipped elements leave no gap: [1,"x",3] read as ints appends 1 and 3, so positions in the
// result can differ from those in the array.
template <class Sequence>
void decodeSequence(const Json& array, Sequence& out) {
    if (!array.is_array()) return;
    for (const auto& v : array) {
        if (auto value = fromJson<typename Sequence::value_type>(v)) add(out, std::move(*value));
    }
}

// Key and value are both parsed before the map is touched, so a bad member adds nothing and leaves
// an existing entry for that key as it was.
template <class Map>
void decodeMap(const Json& table, Map& out) {
    if (!table.is_object()) return;
    for (const auto& [name, member] : table.items()) {
        auto key = fromText<typename Map::key_type>(name);
        if (!key) continue;
        auto value = fromJson<typename Map::mapped_type>(member);
        if (!value) continue;
        // Different texts can name one int key. Members are visited in key text order, so
        // {"+7":"1","7":"2"} ends as 7 -> 2. An entry the caller's map already held is overwritten
        // too.
        out.insert_or_assign(std::move(*key), std::move(*value));
    }
}

}  // namespace

Json DataCoder::Encode(const std::vector<int>& list) { return encodeSequence(list); }
Json DataCoder::Encode(const std::vector<float>& list) { return encodeSequence(list); }
Json DataCoder::Encode(const std::vector<double>& list) { return encodeSequence(list); }
Json DataCoder::Encode(const std::vector<std::string>& list) { return encodeSequence(list); }
Json DataCoder::Encode(const std::set<int>& set) { return encodeSequence(set); }
Json DataCoder::Encode(const std::set<float>& set) { return encodeSequence(set); }
Json DataCoder::Encode(const std::set<double>& set) { return encodeSequence(set); }
Json DataCoder::Encode(const std::set<std::string>& set) { return encodeSequence(set); }

Json DataCoder::Encode(const std::map<int, int>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<int, float>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<int, double>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<int, std::string>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<std::string, int>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<std::string, float>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<std::string, double>& map) { return encodeMap(map); }
Json DataCoder::Encode(const std::map<std::string, std::string>& map) { return encodeMap(map); }

// Decoding appends, so a caller that wants just the stored elements must pass an empty container.
void DataCoder::Decode(const Json& array, std::vector<int>& list) { decodeSequence(array, list); }
void DataCoder::Decode(const Json& array, std::vector<float>& list) { decodeSequence(array, list); }
void DataCoder::Decode(const Json& array, std::vector<double>& list) { decodeSequence(array, list); }
void DataCoder::Decode(const Json& array, std::vector<std::string>& list) { decodeSequence(array, list); }
void DataCoder::Decode(const Json& array, std::set<int>& set) { decodeSequence(array, set); }
void DataCoder::Decode(const Json& array, std::set<float>& set) { decodeSequence(array, set); }
void DataCoder::Decode(const Json& array, std::set<double>& set) { decodeSequence(array, set); }
void DataCoder::Decode(const Json& array, std::set<std::string>& set) { decodeSequence(array, set); }

void DataCoder::Decode(const Json& table, std::map<int, int>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<int, float>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<int, double>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<int, std::string>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<std::string, int>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<std::string, float>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<std::string, double>& map) { decodeMap(table, map); }
void DataCoder::Decode(const Json& table, std::map<std::string, std::string>& map) { decodeMap(table, map); }
