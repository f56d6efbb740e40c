/*
 * Opens libcurl at run time, fills a table with its functions and initialises it, with the outcome
 * kept for the rest of the process. The work sits in a single call_once, entered either directly
 * by a caller or from the background thread, so both paths end with the same stored result. Two
 * atomics publish that result to code that must not block on the call_once.
 */
#include "engine/net/curl_library.h"

#include "engine/backends/shared_library.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {

namespace {

std::atomic<bool> loadEnded{false};
std::atomic<const CurlLibrary*> loadedCurl{nullptr};

// The loading thread is joined when the process ends, never left running.
struct Loader {
    std::thread thread;
    ~Loader() {
        // Destroying a std::thread that is still joinable terminates the program; one that was
        // never started is not joinable and is skipped.
        if (thread.joinable()) thread.join();
    }
};

}  // namespace

const CurlLibrary* loadCurlLibrary(std::string& error) {
    static std::once_flag once;
    static const CurlLibrary* loaded = nullptr;
    static std::string loadError;
    std::call_once(once, [] {
        // Static, because the table's address and the function pointers in it are used long after
        // this lambda returns.
        static SharedLibrary library("libcurl.so.4");
        static CurlLibrary curl{};
        library.bind(curl.easy_init, "curl_easy_init");
        library.bind(curl.easy_cleanup, "curl_easy_cleanup");
        library.bind(curl.easy_setopt, "curl_easy_setopt");
        library.bind(curl.easy_getinfo, "curl_easy_getinfo");
        library.bind(curl.easy_strerror, "curl_easy_strerror");
        library.bind(curl.multi_init, "curl_multi_init");
        library.bind(curl.multi_cleanup, "curl_multi_cleanup");
        library.bind(curl.multi_add_handle, "curl_multi_add_handle");
        library.bind(curl.multi_remove_handle, "curl_multi_remove_handle");
        library.bind(curl.multi_perform, "curl_multi_perform");
        library.bind(curl.multi_info_read, "curl_multi_info_read");
        library.bind(curl.multi_strerror, "curl_multi_strerror");
        library.bind(curl.slist_append, "curl_slist_append");
        library.bind(curl.slist_free_all, "curl_slist_free_all");
        decltype(&curl_global_init) globalInit = nullptr;
        library.bind(globalInit, "curl_global_init");
        if (!library.loaded()) {
            loadError = "libcurl could not be loaded: " + library.error();
        } else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loadError = "libcurl could not be initialised";
        } else {
            loaded = &curl;
            // Stored before loadEnded, so a thread that sees loading ended after a success also
            // finds the table.
            loadedCurl = &curl;
        }
        loadEnded = true;
    });
    // A failure is kept, not retried: each later call gets the same text. On success `error` is
    // left untouched.
    if (!loaded) error = loadError;
    return loaded;
}

void startLoadingCurlLibrary() {
    static Loader loader;
    static std::once_flag once;
    std::call_once(once, [] {
        loader.thread = std::thread([] {
            std::string ignored;  // the first request reports it
            loadCurlLibrary(ignored);
        });
    });
}

bool curlLibraryLoadEnded() { return loadEnded; }

const CurlLibrary* curlLibrary() { return loadedCurl; }

}  // namespace engine
