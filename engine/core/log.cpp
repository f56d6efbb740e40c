/*
 * Builds the shared logger on first use and adds a file sink to it on request; a message must pass
 * the logger's level and then the sink's own.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

namespace {
std::shared_ptr<spdlog::logger> makeLogger() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // Info messages pass the logger but stop at this sink.
    sink->set_level(spdlog::level::warn);
    auto logger = std::make_shared<spdlog::logger>("puzzles", sink);
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    return logger;
}
}  // namespace

spdlog::logger& log() {
    static std::shared_ptr<spdlog::logger> logger = makeLogger();
    return *logger;
}

void logToFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false);
        // Takes whatever the logger lets through, so the file also gets the info messages that
        // stderr leaves out.
        sink->set_level(spdlog::level::trace);
        log().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        log().warn("cannot open the log file {}: {}", file.string(), e.what());
    }
}

void setLogLevel(spdlog::level::level_enum level) { log().set_level(level); }

}  // namespace engine
