/*
 * Runs an HTTP server on its own thread and answers from a table. The constructor registers the
 * handler, binds, starts the thread and returns only once the server runs; from then on the test
 * and the handler meet in answers_ and seen_, both guarded by mutex_.
 */
#include "tests/support/servers/fake_peer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

FakePeer::FakePeer(std::map<std::string, Answer> answers)
    : server_(std::make_unique<httplib::Server>()), answers_(std::move(answers)) {
    // One request per connection: a client kept alive would hold stop() up.
    server_->set_keep_alive_max_count(1);
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        SeenRequest seen{req.path, {}};
        // A field repeated in the query keeps its last value.
        for (const auto& [name, value] : req.params) seen.fields[name] = value;
        // Recorded before the lookup, so requests answered with 404 are counted too.
        seen_.push_back(std::move(seen));
        auto it = answers_.find(req.path);
        if (it == answers_.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.status;
        res.set_content(it->second.body, it->second.type);
    });
    port_ = server_->bind_to_any_port("127.0.0.1");  // connections queue from here on
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the loop runs would leave the thread listening for ever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakePeer::~FakePeer() {
    // stop() makes listen_after_bind return; join() before it would block for ever. Joining here
    // also ends the handler's use of the members before they are destroyed.
    server_->stop();
    thread_.join();
}

void FakePeer::answer(const std::string& path, int status, std::string body, std::string type) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier answer for the path.
    answers_[path] = Answer{status, std::move(body), std::move(type)};
}

std::vector<SeenRequest> FakePeer::seen(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<SeenRequest> out;
    for (const auto& s : seen_)
        if (s.path == path) out.push_back(s);
    return out;
}

}  // namespace testing_support
