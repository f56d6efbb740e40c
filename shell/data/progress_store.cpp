/*
 * Keeps a list of live bindings, which add and remove themselves, and offers the newest one's
 * store.
 */
#include "shell/data/progress_store.h"

#include <algorithm>
#include <vector>

namespace {
// Live bindings, oldest first.
std::vector<ProgressStoreBinding*>& bindings() {
    static std::vector<ProgressStoreBinding*> live;
    return live;
}
}  // namespace

ProgressStoreBinding::ProgressStoreBinding(engine::SettingsStore& store) : store_(store) {
    bindings().push_back(this);
}

ProgressStoreBinding::~ProgressStoreBinding() {
    auto& live = bindings();
    // Removes by address, not from the back: with A then B bound, ending A leaves B current.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

engine::SettingsStore* ProgressStoreBinding::current() {
    const auto& live = bindings();
    return live.empty() ? nullptr : &live.back()->store_;
}
