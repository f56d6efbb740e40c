#pragma once
// A small HTTP peer on a loopback port, served from a thread of the test:
// each path answers with a fixed status and body, and every request's path
// and query fields are recorded.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib { class Server; }

namespace rank_test {

struct SeenRequest {
    std::string path;
    std::map<std::string, std::string> fields;  // decoded query fields
};

class FakePeer {
public:
    FakePeer();
    ~FakePeer();
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    // Set before the program sends anything to that path.
    void answer(const std::string& path, int status, std::string body);
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<SeenRequest> seen(const std::string& path) const;

private:
    struct Answer {
        int status;
        std::string body;
    };
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<SeenRequest> seen_;
};

}  // namespace rank_test
