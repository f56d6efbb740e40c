#pragma once
// libcurl, opened on first use instead of at exec: with its two dozen
// libraries (TLS, Kerberos, LDAP, ...) and OpenSSL's set-up it costs a
// window's start-up several milliseconds it does not need to see its first
// frame. A window starts loading it on a thread of its own at start
// (startLoadingCurlLibrary) and its first requests wait until it is ready.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// Loads and initialises the library the first time (once for the process;
// a second caller waits for the first). Null when it cannot be loaded;
// `error` then says why.
const CurlLibrary* loadCurlLibrary(std::string& error);

// Starts loadCurlLibrary on a thread of its own (once; later calls do nothing).
void startLoadingCurlLibrary();

// Whether loading has ended, loaded or not (never waits).
bool curlLibraryLoadEnded();

// The library once loaded, else null (never waits, never loads).
const CurlLibrary* curlLibrary();

}  // namespace engine
