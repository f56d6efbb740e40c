/*
 * Opens a library with dlopen and looks up its symbols, keeping the first failure as the text that
 * makes loaded() false.
 */
#include "engine/backends/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
    // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load instead
    // of a later call.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = std::string("cannot load ") + soname + ": " + (why ? why : "unknown error");
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = std::string("missing symbol ") + name;
    return found;
}

}  // namespace engine
