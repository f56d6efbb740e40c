#pragma once
// Helpers for the container tests: a failure handler that records instead of
// asserting, and services that write their hooks into a shared journal.
#include "engine/di/binding_failure.h"
#include "engine/di/signal.h"

#include <string>
#include <vector>

namespace di_testing {

using Journal = std::vector<std::string>;

// Replaces the assertion with a record for the test's lifetime.
class RecordedFailures {
public:
    RecordedFailures() {
        previous_ = engine::di::SetFailureHandler([this](const std::string& m) { messages.push_back(m); });
    }
    ~RecordedFailures() { engine::di::SetFailureHandler(previous_); }
    RecordedFailures(const RecordedFailures&) = delete;
    RecordedFailures& operator=(const RecordedFailures&) = delete;

    std::vector<std::string> messages;

private:
    engine::di::FailureHandler previous_;
};

// A service offering every hook; each call is journalled as "<tag>.<hook>".
class HookedService : public engine::di::IInitializable,
                      public engine::di::ITickable,
                      public engine::di::IDisposable {
public:
    HookedService(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    ~HookedService() override { journal_.push_back(tag_ + ".freed"); }
    void Initialize() override { journal_.push_back(tag_ + ".init"); }
    void Tick() override { journal_.push_back(tag_ + ".tick"); }
    void Dispose() override { journal_.push_back(tag_ + ".dispose"); }

private:
    Journal& journal_;
    std::string tag_;
};

}  // namespace di_testing
