#pragma once
// Libraries the program loads when it first needs them instead of at exec:
// each brings its own dependencies, and a library linked at start-up costs
// loading time and memory even in a run that never uses it.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the library by its file name (a soname such as
    // "libSDL2_mixer-2.0.so.0"); it stays loaded for the whole process.
    // loaded() is false and error() says why when it cannot be opened.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr && error_.empty(); }
    const std::string& error() const { return error_; }

    // Points `function` at the library's symbol `name`; a missing symbol
    // makes the whole library count as not loaded.
    template <class Function>
    void bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
