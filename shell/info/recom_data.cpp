/*
 * Turns one JSON table into a record or drops it with a log line, so that one bad game does not
 * stop InfoControl::ParseData from reading the others.
 */
#include "shell/info/recom_data.h"

#include "engine/core/log.h"
#include "shell/data/coded_text.h"

#include <nlohmann/json.hpp>

namespace {

std::optional<std::int32_t> IntegerOf(const nlohmann::json& value) {
    auto text = coded_text::TextOf(value);
    if (!text) return std::nullopt;
    return coded_text::ParseInt(*text);
}

}  // namespace

std::optional<RecomData> RecomData::Parse(const nlohmann::json& table) {
    if (!table.is_object()) {
        engine::log().warn("recommended game is not an object: {}", table.dump());
        return std::nullopt;
    }
    // Every required name is checked before any is read, because the code below uses table[name]
    // on a const object, where the key must exist.
    for (const char* name : {"id", "name", "icon", "desc", "url"}) {
        if (!table.contains(name)) {
            engine::log().warn("recommended game without \"{}\" is dropped", name);
            return std::nullopt;
        }
    }
    RecomData data;
    auto id = IntegerOf(table["id"]);
    if (!id) {
        engine::log().error("recommended game: \"id\" {} is not an integer", table["id"].dump());
        return std::nullopt;
    }
    data.ID = *id;
    auto text = [&](const char* name, std::string& out) {
        auto form = coded_text::TextOf(table[name]);
        if (!form) return false;
        out = std::move(*form);
        return true;
    };
    if (!text("name", data.Name) || !text("icon", data.Icon) || !text("desc", data.Desc) ||
        !text("url", data.Url)) {
        engine::log().warn("recommended game {} has a null text and is dropped", data.ID);
        return std::nullopt;
    }
    // The weight is optional: without it Wij stays 0, and the game sorts behind those with a
    // positive weight. A weight that is present but unreadable drops the whole game.
    if (table.contains("wij")) {
        auto wij = IntegerOf(table["wij"]);
        if (!wij) {
            engine::log().error("recommended game {}: \"wij\" {} is not an integer", data.ID, table["wij"].dump());
            return std::nullopt;
        }
        data.Wij = *wij;
    }
    return data;
}
