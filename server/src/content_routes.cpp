/*
 * Registers two paths whose handlers ask the content store for their text on each request and
 * answer 404 when it has none.
 */
#include "content_routes.hpp"

namespace puzzle_server {

namespace {
RouteHandler serve(const ContentFiles& files, std::string file_name, std::string content_type) {
  // The store is captured by reference, so it must outlive the registered routes; both strings are
  // owned by the handler.
  return [&files, file_name = std::move(file_name), content_type = std::move(content_type)](const RouteRequest&) {
    auto text = files.read(file_name);
    if (!text) return error_answer(404, "file not available");
    Answer a;
    a.content_type = content_type;
    a.body = std::move(*text);
    a.headers.emplace_back("Cache-Control", "no-cache");
    return a;
  };
}
}  // namespace

void add_content_routes(HttpServer& server, const ContentFiles& files) {
  server.add_route("/kvrt/info.txt", serve(files, "info.txt", kJsonType));
  server.add_route("/app-fcm.txt", serve(files, "app-fcm.txt", kTextType));
}

}  // namespace puzzle_server
