/*
 * Measures a decode's spending as the thread CPU time used since the budget was built, and keeps
 * the first reason to stop.
 */
#include "engine/res/decode_budget.h"

#include <fmt/format.h>

#include <ctime>

namespace engine {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Build it on the decoding thread: the clock counts only the calling thread.
DecodeBudget::DecodeBudget(const ImageLimits& limits, const std::atomic<bool>* cancel)
    : limits_(limits), cancel_(cancel), startCpu_(threadCpuSeconds()) {}

bool DecodeBudget::goOn() {
    // Once a reason is set, later calls fail without another check.
    if (!why_.empty()) return false;
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
        why_ = "cancelled";
    } else if (threadCpuSeconds() - startCpu_ > limits_.maxCpuSeconds) {
        why_ = fmt::format("decoding took over {} s of CPU time", limits_.maxCpuSeconds);
    }
    return why_.empty();
}

}  // namespace engine
