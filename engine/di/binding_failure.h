#pragma once
// What happens when a binding cannot be honoured (a type with no binding, a
// constructor that needs itself, a type bound twice, ...): the message is
// logged, then the failure handler runs. By default that is a failed
// assertion in a debug build and nothing in a release build; tests replace it.
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine::di {

// Thrown out of Resolve after the failure has been reported; the container
// catches it where it calls into bindings, so it never leaves the frame.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FailureHandler = std::function<void(const std::string& message)>;

// Installs a handler (an empty one restores the default) and returns the previous one.
FailureHandler SetFailureHandler(FailureHandler handler);

// Logs the message as an error and runs the failure handler.
void ReportBindingFailure(const std::string& message);

// A readable name for a type, for messages.
std::string TypeNameOf(const std::type_info& type);
std::string TypeNameOf(std::type_index type);

}  // namespace engine::di
