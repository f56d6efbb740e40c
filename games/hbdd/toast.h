#pragma once
// The game's toasts go through the app's one toast (logged when there is none).
#include <string>

namespace hbdd {

void Toast(const std::string& text);

}  // namespace hbdd
