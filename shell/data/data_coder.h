#pragma once
// DataCoder: converts typed lists, sets and maps to and from the generic
// shapes of the JSON library (an array for lists and sets, an object for
// maps), so that a game can keep a whole container as one JSON text under
// one settings key.
//
// Encode builds a new array or object. Lists and sets become arrays of
// numbers or strings; maps become objects whose members are all texts: the
// key's decimal text (or the string key) -> the value's decimal text (or the
// string value), e.g. {3 -> 120, 5 -> 98} gives {"3":"120","5":"98"}.
//
// Decode adds to the container it is given (it does not clear it first) and
// does nothing when the JSON value is not of the expected shape (null, or an
// object where an array belongs and vice versa). Each element or member is
// read through its text form: a JSON string as it is, anything else as its
// compact JSON text (the number 5 -> "5"); a JSON null has no text form and
// is skipped. Numbers are parsed from that text (surrounding spaces and a
// leading sign allowed; integers must fit 32 bits; floats and doubles must be
// finite and in range); whatever does not parse is skipped silently. In maps
// a later member with the same key overwrites an earlier one.
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

class DataCoder {
public:
    using Json = nlohmann::json;

    // Lists and sets -> arrays.
    static Json Encode(const std::vector<int>& list);
    static Json Encode(const std::vector<float>& list);
    static Json Encode(const std::vector<double>& list);
    static Json Encode(const std::vector<std::string>& list);
    static Json Encode(const std::set<int>& set);
    static Json Encode(const std::set<float>& set);
    static Json Encode(const std::set<double>& set);
    static Json Encode(const std::set<std::string>& set);

    // Maps -> objects of texts.
    static Json Encode(const std::map<int, int>& map);
    static Json Encode(const std::map<int, float>& map);
    static Json Encode(const std::map<int, double>& map);
    static Json Encode(const std::map<int, std::string>& map);
    static Json Encode(const std::map<std::string, int>& map);
    static Json Encode(const std::map<std::string, float>& map);
    static Json Encode(const std::map<std::string, double>& map);
    static Json Encode(const std::map<std::string, std::string>& map);

    // Arrays -> lists and sets.
    static void Decode(const Json& array, std::vector<int>& list);
    static void Decode(const Json& array, std::vector<float>& list);
    static void Decode(const Json& array, std::vector<double>& list);
    static void Decode(const Json& array, std::vector<std::string>& list);
    static void Decode(const Json& array, std::set<int>& set);
    static void Decode(const Json& array, std::set<float>& set);
    static void Decode(const Json& array, std::set<double>& set);
    static void Decode(const Json& array, std::set<std::string>& set);

    // Objects -> maps.
    static void Decode(const Json& table, std::map<int, int>& map);
    static void Decode(const Json& table, std::map<int, float>& map);
    static void Decode(const Json& table, std::map<int, double>& map);
    static void Decode(const Json& table, std::map<int, std::string>& map);
    static void Decode(const Json& table, std::map<std::string, int>& map);
    static void Decode(const Json& table, std::map<std::string, float>& map);
    static void Decode(const Json& table, std::map<std::string, double>& map);
    static void Decode(const Json& table, std::map<std::string, std::string>& map);
};
