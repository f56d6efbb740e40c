/*
 * One thread accepts connections and hands each to a worker, which reads a request, records it
 * under the mutex and then asks the answer function what to send. Both loops wake at least every
 * 20 ms to look at stop_, which is how the destructor ends them. The destructor sets stop_, joins
 * the accepting thread, which itself joins the workers, and closes the remaining sockets last, so
 * no thread is left using a closed descriptor. Tests read the request list and the connection
 * count while these threads run, hence the lock and the atomic.
 */
#pragma once
// A tiny HTTP peer on a free 127.0.0.1 port for network tests: it answers
// each request with whatever its answer function returns, or (silent) takes
// connections and never says a word. It records every request it read.
// Each connection is served on its own thread. (A port on which nothing
// listens: tests/support/servers/loopback_port.h.)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_testing {

struct SeenRequest {
    std::string method, target, body, contentType;
};

struct CannedAnswer {
    int status = 200;
    std::string reason = "OK";
    std::string body;
    std::string contentType = "text/plain";
};

// A loopback socket bound to a free port; the port is free again once closed.
inline int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one; getsockname below reads back which it chose.
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

class LocalPeer {
public:
    using AnswerFunction = std::function<CannedAnswer(const SeenRequest&)>;

    // The thread starts in the constructor body, when the members are already initialised. The
    // answer function runs on worker threads, possibly several at once, so state it captures must
    // allow that.
    explicit LocalPeer(AnswerFunction answer) : answer_(std::move(answer)) { open(); }
    static CannedAnswer fixed(int status, std::string reason, std::string body) {
        CannedAnswer a;
        a.status = status;
        a.reason = std::move(reason);
        a.body = std::move(body);
        return a;
    }
    // Accepts connections, reads nothing back and never answers.
    struct Silent {};
    // Leaves answer_ empty, which run() takes as the sign to hold connections open.
    explicit LocalPeer(Silent) { open(); }

    ~LocalPeer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int fd : held_) close(fd);
        if (listen_ >= 0) close(listen_);
    }
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<SeenRequest> requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    int connections() const { return connections_; }

private:
    void open() {
        listen_ = bindLoopback(port_);
        ::listen(listen_, 128);
        thread_ = std::thread([this] { run(); });
    }

    void run() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            ++connections_;
            if (!answer_) {
                held_.push_back(client);
                continue;
            }
            // One thread per connection, so a slow answer holds up no other.
            workers_.emplace_back([this, client] {
                serve(client);
                close(client);
            });
        }
        for (auto& w : workers_) w.join();
    }

    // Reads one request (headers, then Content-Length bytes) and answers it.
    void serve(int client) {
        std::string data;
        std::size_t headerEnd = std::string::npos, need = 0;
        char buffer[4096];
        while (!stop_) {
            // The 4 is the length of the blank line that ends the headers. With a 60-byte head and
            // the 7-byte body "a=1&b=2", reading goes on until 60 + 4 + 7 = 71 bytes are in.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + need) break;
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
            // Searches everything received so far, so a blank line split between two reads is
            // still found.
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                need = contentLength(data.substr(0, headerEnd));
        }
        // The loop may have ended on stop_ with half a request, which must not be parsed.
        if (stop_) return;
        SeenRequest request;
        std::string head = data.substr(0, headerEnd);
        // In "GET /save HTTP/1.1" the spaces are at 3 and 9, so the target starts at 4 and is 9 -
        // 3 - 1 = 5 characters long.
        std::size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        request.method = head.substr(0, sp1);
        request.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
        request.contentType = header(head, "content-type");
        request.body = data.substr(headerEnd + 4, need);
        {
            // Recorded before the answer goes out, so a client that has its answer finds the
            // request listed. The lock is released before answer_ runs, as that may sleep.
            std::lock_guard lock(mutex_);
            seen_.push_back(request);
        }
        CannedAnswer a = answer_(request);
        std::string out = "HTTP/1.1 " + std::to_string(a.status) + " " + a.reason + "\r\nConnection: close\r\n";
        if (a.status != 204 && a.status != 304)
            out += "Content-Type: " + a.contentType + "\r\nContent-Length: " + std::to_string(a.body.size()) +
                   "\r\n\r\n" + a.body;
        else
            out += "\r\n";
        // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end
        // the test process.
        send(client, out.data(), out.size(), MSG_NOSIGNAL);
    }

    static std::string lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    static std::string header(const std::string& head, const std::string& name) {
        std::string low = lower(head);
        // The leading line break makes the name match at the start of a line, not inside a value.
        // The search runs on lowered text, so name must be given in lower case.
        std::size_t at = low.find("\r\n" + name + ":");
        if (at == std::string::npos) return "";
        // Skips two characters of line break and the colon. The last header has no line break
        // after it, so end is npos and the value runs to the end of the head.
        std::size_t start = at + 3 + name.size(), end = head.find("\r\n", start);
        std::string value = head.substr(start, end - start);
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        return value;
    }
    static std::size_t contentLength(const std::string& head) {
        std::string v = header(head, "content-length");
        // No such header means no body, so a plain GET is complete at its blank line.
        return v.empty() ? 0 : std::stoul(v);
    }

    AnswerFunction answer_;
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::vector<int> held_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

}  // namespace net_testing
