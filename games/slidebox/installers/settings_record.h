#pragma once
// One table per settings record: each row names a member of the file's
// section, the record's field it sets and, for numbers, the range the value
// must lie in. A record is read by one call over its table; a member of the
// section that no row names is logged, so a misspelt key in a settings file
// does not pass silently as a default.
//
//   using S = SquareManager::Settings;
//   constexpr SettingsField<S> kSquareFields[] = {{"timeMove", &S::timeMove, 0.01, 10}, ...};
//   ReadRecord(file.Section("squareManager"), squareManager, kSquareFields);
#include "games/slidebox/installers/settings_section.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace slidebox {

template <class Record>
struct SettingsField {
    using Member = std::variant<float Record::*, std::int32_t Record::*, bool Record::*, std::string Record::*,
                                engine::Color Record::*, engine::Vec2 Record::*>;
    const char* key;
    Member member;
    double min = std::numeric_limits<double>::lowest();  // numbers only
    double max = std::numeric_limits<double>::max();
};

namespace settings_record_detail {

template <class T>
T Bound(double value) {
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

inline void ReadField(const SettingsSection& s, const char* key, float& out, double min, double max) {
    s.Read(key, out, Bound<float>(min), Bound<float>(max));
}
inline void ReadField(const SettingsSection& s, const char* key, std::int32_t& out, double min, double max) {
    s.Read(key, out, Bound<std::int32_t>(min), Bound<std::int32_t>(max));
}
template <class T>
void ReadField(const SettingsSection& s, const char* key, T& out, double, double) {
    s.Read(key, out);
}

}  // namespace settings_record_detail

// Reads every row of `table` from `section` into `record`; `otherKeys` are
// members the caller reads itself (a nested section, a list) or knows to be
// unused, so they are not reported as unknown.
template <class Record, std::size_t N>
void ReadRecord(const SettingsSection& section, Record& record, const SettingsField<Record> (&table)[N],
                std::initializer_list<const char*> otherKeys = {}) {
    std::vector<const char*> known(otherKeys);
    for (const SettingsField<Record>& field : table) {
        std::visit([&](auto member) { settings_record_detail::ReadField(section, field.key, record.*member,
                                                                         field.min, field.max); },
                   field.member);
        known.push_back(field.key);
    }
    section.ReportUnknownMembers(known);
}

}  // namespace slidebox
