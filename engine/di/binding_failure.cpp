/*
 * Sends each binding failure to the log and then to one replaceable, process-wide handler, and
 * turns type ids into readable names for the messages.
 */
#include "engine/di/binding_failure.h"

#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine::di {
namespace {

void assertInDebugBuild([[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    std::fprintf(stderr, "engine::di: assertion failed: %s\n", message.c_str());
    std::abort();
#endif
}

FailureHandler& currentFailureHandler() {
    static FailureHandler handler = assertInDebugBuild;
    return handler;
}

}  // namespace

FailureHandler SetFailureHandler(FailureHandler handler) {
    FailureHandler previous = std::move(currentFailureHandler());
    currentFailureHandler() = handler ? std::move(handler) : FailureHandler(assertInDebugBuild);
    return previous;
}

void ReportBindingFailure(const std::string& message) {
    // Logged first because the default handler aborts when NDEBUG is not defined, and nothing
    // after it would run.
    engine::log().error("di: {}", message);
    currentFailureHandler()(message);
}

std::string TypeNameOf(std::type_index type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter; when it fails, the
    // raw type.name() is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNameOf(const std::type_info& type) { return TypeNameOf(std::type_index(type)); }

}  // namespace engine::di
