/*
 * Both counts change together under one mutex, and an address's entry is erased when its last slot
 * comes back, so clients that have left take up no memory.
 */
#include "connection_slots.hpp"

namespace puzzle_server {

bool ConnectionSlots::take(const std::string& address) {
  std::lock_guard lock(mutex_);
  if (total_ >= max_total_) return false;
  std::size_t& count = per_address_[address];
  if (count >= max_per_address_) return false;
  ++count;
  ++total_;
  return true;
}

void ConnectionSlots::give_back(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto it = per_address_.find(address);
  if (it == per_address_.end()) return;
  if (--it->second == 0) per_address_.erase(it);
  --total_;
}

}  // namespace puzzle_server
