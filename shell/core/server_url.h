#pragma once
// A web service's address as the app keeps it: "http://host:port" without a
// trailing slash; the local stand-in until a flag sets another.
#include <string>
#include <utility>

class ServerUrl {
public:
    const std::string& get() const { return url_; }
    // Keeps `url` without its trailing slashes.
    void set(std::string url) {
        while (!url.empty() && url.back() == '/') url.pop_back();
        url_ = std::move(url);
    }

private:
    std::string url_ = "http://127.0.0.1:18080";
};
