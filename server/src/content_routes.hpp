#pragma once
#include "content_files.hpp"
#include "http_server.hpp"

namespace puzzle_server {

// "/kvrt/info.txt" (JSON, the app-information file) and "/app-fcm.txt"
// (name=value text, the teen-mode switches).
void add_content_routes(HttpServer& server, const ContentFiles& files);

}  // namespace puzzle_server
