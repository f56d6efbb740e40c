#pragma once
#include "content_files.hpp"
#include "http_server.hpp"

namespace puzzle_server {

// "/kvrt/info.txt" (JSON, the app-information file) and "/app-fcm.txt"
// (name=value text, the teen-mode switches); and the recommended games'
// pictures kvrt/icons/NAME.png and pages kvrt/games/NAME.html (and .css) found in the
// content folder at start (each read afresh on every request, like the two).
void add_content_routes(HttpServer& server, const ContentFiles& files);

}  // namespace puzzle_server
