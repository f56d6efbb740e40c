/*
 * Answers a location query with JSON: the key check comes first, then a table lookup by the
 * request's own remote address, so the query cannot ask about another one.
 */
#include "geo_routes.hpp"

namespace puzzle_server {

namespace {
// Equal-length keys are compared in time independent of where they differ.
bool same_key(const std::string& given, const std::string& expected) {
  if (given.size() != expected.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < given.size(); ++i)
    diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return diff == 0;
}

Answer geo_error(int status_code, const std::string& text) {
  return json_answer({{"status", status_code}, {"message", "error: " + text}});
}
}  // namespace

// The handler keeps a reference to table, which must outlive the server's use of this route; the
// key is moved into it.
void add_geo_routes(HttpServer& server, const GeoTable& table, std::string access_key) {
  server.add_route("/location/ip", [&table, key = std::move(access_key)](const RouteRequest& req) {
    if (req.query_error) return geo_error(101, *req.query_error);
    const auto ak = req.query.equal_range("ak");
    // The test for no ak must come before std::next, which may not step past the end. A repeated
    // ak is refused too.
    if (key.empty() || ak.first == ak.second || std::next(ak.first) != ak.second ||
        !same_key(ak.first->second, key))
      return geo_error(101, "wrong or missing ak");
    const auto place = table.lookup(req.remote_addr);
    if (!place) return geo_error(2, "no location known for this address");
    return json_answer({{"status", 0},
                        {"content", {{"address_detail", {{"province", place->province}, {"city", place->city}}}}}});
  });
}

}  // namespace puzzle_server
