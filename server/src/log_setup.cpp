/*
 * Builds an asynchronous spdlog logger on standard error and installs it as the default, so plain
 * spdlog calls reach it.
 */
#include "log_setup.hpp"

#include <spdlog/async.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace puzzle_server {

void setup_logging(const std::string& level_name) {
  const auto level = spdlog::level::from_str(level_name);
  // from_str also answers off for a name it does not know, so off counts only when spelled out.
  if (level == spdlog::level::off && level_name != "off")
    throw std::invalid_argument("--log-level: unknown level '" + level_name + "'");
  spdlog::init_thread_pool(32768, 1);
  auto logger = spdlog::create_async<spdlog::sinks::stderr_sink_mt>("puzzle-server");
  logger->set_pattern("%Y-%m-%dT%H:%M:%S.%e%z %l %v");
  logger->set_level(level);
  logger->flush_on(spdlog::level::warn);
  spdlog::set_default_logger(logger);
  spdlog::flush_every(std::chrono::seconds(1));
}

}  // namespace puzzle_server
