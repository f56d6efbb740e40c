#pragma once
// A small HTTP server on a free loopback port, in a thread of the test, for
// the app-information flow: it serves whatever the test puts in `routes`.
#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace info_testing {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string type = "application/json";
    };

    explicit LoopbackServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type.c_str());
        });
        server_.set_keep_alive_max_count(1);  // close after each answer, so stop() never waits on a client
        port_ = server_.bind_to_any_port("127.0.0.1");  // listening from here on
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }

private:
    httplib::Server server_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hits_;
    std::mutex mutex_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace info_testing
