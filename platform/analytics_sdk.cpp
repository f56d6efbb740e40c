/*
 * Turns each reported start, event and page change into one JSON object and appends it to a file.
 * The public calls stamp the object from the world's clock and pass its text to append, which
 * opens the file for that one line, so no stream is held between calls. Events and pages are
 * recorded whether or not start came first.
 */
#include "platform/analytics_sdk.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace platform {

AnalyticsSdk::AnalyticsSdk(std::filesystem::path file, engine::World& world)
    : file_(std::move(file)), world_(world) {}

std::string AnalyticsSdk::timestamp() const {
    auto now = world_.clock().now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    // Milliseconds within the second: 1700000000123 % 1000 gives 123, printed as .123Z.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[64];
    // std::tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return buf;
}

void AnalyticsSdk::append(const std::string& line) {
    // An empty path turns recording off without a warning.
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) engine::log().warn("analytics: cannot append to {}", file_.string());
}

void AnalyticsSdk::start(const std::string& appKey, const std::string& channel) {
    started_ = true;
    append(nlohmann::json{{"ts", timestamp()}, {"type", "start"}, {"channel", channel},
                          {"appkey", appKey.substr(0, 4) + "…"}}.dump());
}

void AnalyticsSdk::onEvent(const std::string& id, const std::optional<std::string>& label) {
    nlohmann::json line{{"ts", timestamp()}, {"type", "event"}, {"id", id}};
    if (label) line["label"] = *label;
    append(line.dump());
}

void AnalyticsSdk::onPageStart(const std::string& page) {
    append(nlohmann::json{{"ts", timestamp()}, {"type", "page_begin"}, {"page", page}}.dump());
}

void AnalyticsSdk::onPageEnd(const std::string& page) {
    append(nlohmann::json{{"ts", timestamp()}, {"type", "page_end"}, {"page", page}}.dump());
}

}  // namespace platform
