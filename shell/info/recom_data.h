#pragma once
// RecomData: one recommended game of the app-information file.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

struct RecomData {
    std::int32_t ID = 0;
    std::string Name;
    std::string Icon;  // image URL
    std::string Desc;
    std::string Url;   // the game's store or download page
    std::int32_t Wij = 0;  // weight: higher sorts first

    // One record from its table: nothing (logged) when "id", "name", "icon",
    // "desc" or "url" is missing, or "id" or "wij" is not an integer.
    static std::optional<RecomData> Parse(const nlohmann::json& table);
};
