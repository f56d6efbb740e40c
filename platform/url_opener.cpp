/*
 * Checks a web address, then passes it to the installed handler or, without one, to a spawned
 * xdg-open. Open adds a player notice on top of TryOpen, which does the check and the launch. The
 * handler is shared state guarded by a mutex, while the spawned process is collected by a detached
 * thread.
 */
#include "platform/url_opener.h"

#include "engine/core/log.h"
#include "platform/player_notice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; Spawn passes it on so the opener inherits the
// game's environment.
extern char** environ;

namespace platform {

namespace {

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}

UrlOpener::Handler& handler() {
    static UrlOpener::Handler h;
    return h;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "http://")) hostStart = 7;
    else if (startsWithNoCase(url, "https://")) hostStart = 8;
    else return false;
    if (url.size() == hostStart || url[hostStart] == '/') return false;  // no host
    // Read as unsigned so that bytes from 0x80 up compare as large values and are refused, not as
    // negative ones.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

void UrlOpener::SetHandler(Handler h) {
    std::lock_guard lock(handlerMutex());
    handler() = std::move(h);
}

bool UrlOpener::Spawn(const std::string& program, const std::string& url) {
    // argv needs writable, null-terminated strings, hence the copies.
    std::vector<char> prog(program.begin(), program.end());
    prog.push_back('\0');
    std::vector<char> arg(url.begin(), url.end());
    arg.push_back('\0');
    char* argv[] = {prog.data(), arg.data(), nullptr};
    // The browser gets none of the game's open files or sockets.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors from 3 upward, leaving standard input, output and error open.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    if (rc != 0) {
        engine::log().error("cannot start {} to open {}: {}", program, url, std::strerror(rc));
        return false;
    }
    // The opener exits on its own once the browser has the page; a waiting
    // thread collects it so it never lingers as a zombie, and the frame never waits.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only that case is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool UrlOpener::TryOpen(const std::string& url) {
    if (!IsOpenable(url)) {
        engine::log().warn("not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    Handler h;
    {
        // The handler is copied under the lock and called after it is released, so a handler may
        // itself call SetHandler without deadlocking.
        std::lock_guard lock(handlerMutex());
        h = handler();
    }
    return h ? h(url) : Spawn("xdg-open", url);
}

bool UrlOpener::Open(const std::string& url) {
    if (TryOpen(url)) return true;
    PlayerNotice::Tell(IsOpenable(url) ? kNoBrowserText : kRefusedText);
    return false;
}

}  // namespace platform
