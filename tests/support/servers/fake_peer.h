#pragma once
// A small HTTP peer on a loopback port, served from a thread of the test:
// each path answers GET with a fixed status, body and content type (404 for
// any other path), and every request's path and query fields are recorded.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib { class Server; }

namespace testing_support {

struct SeenRequest {
    std::string path;
    std::map<std::string, std::string> fields;  // decoded query fields
};

class FakePeer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/json";
    };

    explicit FakePeer(std::map<std::string, Answer> answers = {});
    ~FakePeer();
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    // Set before the program sends anything to that path.
    void answer(const std::string& path, int status, std::string body, std::string type = "application/json");
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<SeenRequest> seen(const std::string& path) const;
    int hits(const std::string& path) const { return static_cast<int>(seen(path).size()); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<SeenRequest> seen_;
};

}  // namespace testing_support
