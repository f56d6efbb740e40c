#pragma once
// Counts open connections, in all and per client address, so that one
// address (or a flood of them) can hold only its share of the server.
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace puzzle_server {

class ConnectionSlots {
 public:
  ConnectionSlots(std::size_t max_total, std::size_t max_per_address)
      : max_total_(max_total), max_per_address_(max_per_address) {}

  enum class Taken { Yes, AddressFull, TotalFull };
  // Takes a slot for a new connection from address, unless a cap is reached.
  // A trusted proxy speaks for many clients: only the cap in all holds for it.
  Taken take(const std::string& address, bool per_address_cap = true);
  void give_back(const std::string& address);

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::size_t> per_address_;
  std::size_t total_ = 0;
  std::size_t max_total_;
  std::size_t max_per_address_;
};

}  // namespace puzzle_server
