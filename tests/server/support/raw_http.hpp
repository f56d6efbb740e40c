#pragma once
// Raw HTTP on loopback: bytes sent exactly as a test writes them (pipelined,
// malformed, trickled), answers split by their Content-Length.
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace server_test {

// A connected TCP socket to 127.0.0.1:port from the given loopback address
// (127.0.0.2 plays another client); closed when it goes away. A
// receive_buffer (bytes) makes the kernel take little of what the server sends
// before the test reads it, as for a client that reads slowly.
class RawSocket {
 public:
  RawSocket(int port, const char* from = "127.0.0.1", int receive_buffer = 0);
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool connected() const { return fd_ >= 0; }
  bool send(const std::string& bytes);
  // Everything received until the server closes or `wait` passes.
  std::string receive_until_close(std::chrono::milliseconds wait);
  // True once the server has closed its side (reads return end of stream);
  // drains whatever came before.
  bool closed_by_server(std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
};

struct RawAnswer {
  int status = 0;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;
};

// The complete answers in received, in order; a torn one at the end is left out.
std::vector<RawAnswer> split_answers(const std::string& received);

}  // namespace server_test
