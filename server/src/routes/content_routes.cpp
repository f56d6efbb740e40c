#include "content_routes.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

namespace puzzle_server {

namespace {
RouteHandler serve(const ContentFiles& files, std::string file_name, std::string content_type) {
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

// The recommended games' pictures and pages the app-information file points
// at: one route a file found at start, under its own fixed name, so no path
// is ever built from a request. A name other than letters, digits, '-' and
// '_' before the extension is left out (and logged).
void add_folder_routes(HttpServer& server, const ContentFiles& files, const std::string& folder,
                       const std::string& extension, const char* content_type) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(files.directory()) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  auto plain = [](const std::string& stem) {
    return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](unsigned char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
  };
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file(ec) || path.extension() != extension) continue;
    const std::string stem = path.stem().string();
    if (!plain(stem)) {
      spdlog::warn("content: {} is not served (a name of letters, digits, - and _ only)", path.string());
      continue;
    }
    const std::string name = folder + "/" + stem + extension;
    server.add_route("/" + name, serve(files, name, content_type));
  }
}
}  // namespace

void add_content_routes(HttpServer& server, const ContentFiles& files) {
  server.add_route("/kvrt/info.txt", serve(files, "info.txt", kJsonType));
  server.add_route("/app-fcm.txt", serve(files, "app-fcm.txt", kTextType));
  add_folder_routes(server, files, "kvrt/icons", ".png", "image/png");
  add_folder_routes(server, files, "kvrt/games", ".html", "text/html; charset=utf-8");
  add_folder_routes(server, files, "kvrt/games", ".css", "text/css; charset=utf-8");
}

}  // namespace puzzle_server
