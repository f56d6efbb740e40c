#include "platform/device_id.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path dir;
    std::string id;  // empty until read or made for `dir`
};

State& state() {
    static State s;
    return s;
}

constexpr std::size_t kHexDigits = 32;

// The file's text without surrounding white space; "" when it cannot be read.
std::string readTrimmed(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Writes `id` to a new file beside `target`, durably; returns its path or "".
fs::path writeTemporary(const fs::path& target, const std::string& id) {
    fs::path tmp = target;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + DeviceId::Make().substr(0, 8);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::log().error("device id: cannot create {}: {}", tmp.string(), std::strerror(errno));
        return {};
    }
    const std::string line = id + "\n";
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    const int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        engine::log().error("device id: cannot write {}: {}", tmp.string(), std::strerror(error));
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts `id` in place as the device's file. A missing file is only created,
// never overwritten, so when two programs race the first one's identifier
// wins and `id` becomes that one. A damaged file is replaced.
bool install(const fs::path& target, std::string& id, bool replaceExisting) {
    const fs::path tmp = writeTemporary(target, id);
    if (tmp.empty()) return false;
    bool ok = true;
    if (replaceExisting) {
        if (::rename(tmp.c_str(), target.c_str()) != 0) {
            engine::log().error("device id: cannot replace {}: {}", target.string(), std::strerror(errno));
            ok = false;
        }
    } else if (::link(tmp.c_str(), target.c_str()) != 0) {
        if (errno == EEXIST) {
            std::string theirs = readTrimmed(target);
            if (DeviceId::IsWellFormed(theirs)) id = std::move(theirs);
            else if (::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
        } else {
            engine::log().error("device id: cannot create {}: {}", target.string(), std::strerror(errno));
            ok = false;
        }
    }
    ::unlink(tmp.c_str());  // a no-op after a rename
    if (ok) syncDirectory(target.parent_path());
    return ok;
}

std::string loadOrMake(const fs::path& dir) {
    std::string id = DeviceId::Make();
    if (dir.empty()) {
        engine::log().warn("device id: no data directory is set; the identifier lasts for this run only");
        return id;
    }
    const fs::path file = dir / DeviceId::FileName;
    std::error_code ec;
    const bool exists = fs::exists(file, ec);
    if (exists) {
        std::string stored = readTrimmed(file);
        if (DeviceId::IsWellFormed(stored)) return stored;
        engine::log().warn("device id: {} is empty or damaged; a new identifier replaces it", file.string());
    }
    if (!install(file, id, exists))
        engine::log().error("device id: the identifier could not be stored; it lasts for this run only");
    return id;
}

}  // namespace

void DeviceId::SetDataDir(fs::path dir) {
    State& s = state();
    if (dir == s.dir) return;
    s.dir = std::move(dir);
    s.id.clear();
}

const std::string& DeviceId::Get() {
    State& s = state();
    if (s.id.empty()) s.id = loadOrMake(s.dir);
    return s.id;
}

bool DeviceId::IsWellFormed(std::string_view text) {
    if (text.size() != kHexDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceId::Make() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;  // the kernel's random source
    std::string out;
    out.reserve(kHexDigits);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) out += kDigits[bits & 0xF];
    }
    return out;
}

}  // namespace platform
