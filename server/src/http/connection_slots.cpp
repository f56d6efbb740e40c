/*
 * Counts connections under one mutex, keeping the total equal to the sum of the per-address
 * counts.
 */
#include "connection_slots.hpp"

namespace puzzle_server {

ConnectionSlots::Taken ConnectionSlots::take(const std::string& address, bool per_address_cap) {
  std::lock_guard lock(mutex_);
  auto it = per_address_.find(address);
  if (per_address_cap && it != per_address_.end() && it->second >= max_per_address_) return Taken::AddressFull;
  if (total_ >= max_total_) return Taken::TotalFull;
  if (it == per_address_.end()) it = per_address_.emplace(address, 0).first;
  ++it->second;
  ++total_;
  return Taken::Yes;
}

void ConnectionSlots::give_back(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto it = per_address_.find(address);
  if (it == per_address_.end()) return;
  // From a count of 2, the first return leaves 1 and the second erases the entry, so idle
  // addresses take no memory.
  if (--it->second == 0) per_address_.erase(it);
  --total_;
}

}  // namespace puzzle_server
