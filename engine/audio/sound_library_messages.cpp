#include "engine/audio/sound_library_messages.h"

#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__)
namespace {

// ALSA's snd_lib_error_handler_t, declared here so the engine needs neither
// ALSA's headers nor a link to it: SDL loads the library, we only reach it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void logAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    log().debug("audio: ALSA {}:{} ({}) {}{}{}", file ? file : "?", line, function ? function : "?", text,
                err ? ": error " : "", err ? std::to_string(err) : "");
}

}  // namespace

void routeSoundLibraryMessagesToLog() {
    // The same library SDL uses: already loaded when SDL links it, or the
    // one SDL's own dlopen will find. Never closed, so the handler stays.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&logAlsaMessage);
}
#else
void routeSoundLibraryMessagesToLog() {}
#endif

}  // namespace engine
