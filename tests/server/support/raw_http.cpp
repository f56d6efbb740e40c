/*
 * Gives tests a blocking TCP client that writes bytes unaltered, and a parser that cuts the reply
 * stream into HTTP/1.1 answers. A failed connection leaves the descriptor at -1, which the other
 * methods check before they touch the socket. Both reading methods share one pattern: poll with
 * the time left until a fixed deadline, then recv. The text collected by receive_until_close is
 * what split_answers takes.
 */
#include "support/raw_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace server_test {

RawSocket::RawSocket(int port, const char* from, int receive_buffer) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Has to happen before connect, because TCP settles its window scaling in the handshake.
  if (fd_ >= 0 && receive_buffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<uint16_t>(port));
  remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
}

RawSocket::~RawSocket() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawSocket::send(const std::string& bytes) {
  if (fd_ < 0) return false;
  // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
  // that could end the test process; a partial write also counts as failure.
  return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawSocket::receive_until_close(std::chrono::milliseconds wait) {
  std::string received;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  char buffer[8192];
  while (fd_ >= 0) {
    // Recomputed each round, so a server that trickles bytes cannot stretch the total wait beyond
    // the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  return received;
}

bool RawSocket::closed_by_server(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  char buffer[8192];
  while (fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return true;  // end of stream, or reset
  }
  // Without a connection the result is true, so a caller that must tell the two apart checks
  // connected() first.
  return true;
}

std::vector<RawAnswer> split_answers(const std::string& received) {
  std::vector<RawAnswer> answers;
  std::size_t at = 0;
  while (at < received.size()) {
    const std::size_t head_end = received.find("\r\n\r\n", at);
    if (head_end == std::string::npos) break;
    RawAnswer a;
    const std::string head = received.substr(at, head_end - at);
    // Nine characters of version and space plus three of status make 12, so the substr below gets
    // its full three characters.
    if (head.size() < 12 || !head.starts_with("HTTP/1.1 ")) break;
    a.status = std::stoi(head.substr(9, 3));
    std::size_t line_start = head.find("\r\n");
    while (line_start != std::string::npos) {
      const std::size_t next = head.find("\r\n", line_start + 2);
      const std::string line = head.substr(line_start + 2, next == std::string::npos ? std::string::npos : next - line_start - 2);
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        a.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
      }
      line_start = next;
    }
    // A missing length counts as an empty body. With head_end at 40 and a length of 5, the answer
    // needs 49 bytes, and the next one starts at offset 49.
    const std::size_t length = a.headers.count("content-length") ? std::stoul(a.headers["content-length"]) : 0;
    if (received.size() < head_end + 4 + length) break;
    a.body = received.substr(head_end + 4, length);
    at = head_end + 4 + length;
    answers.push_back(std::move(a));
  }
  return answers;
}

}  // namespace server_test
