/*
 * Supplies the device's identifier from a file in the data directory, or makes a random one. Get
 * caches the result of loadOrMake, which lets Read classify the file's text and then returns,
 * rewrites or replaces the identifier. Whatever is stored passes through install: a synced
 * temporary file is linked or renamed into place, so the final name never shows a half-written
 * identifier. A failure to store is logged and still leaves the caller with an identifier.
 */
#include "platform/device_id.h"

#include "engine/core/log.h"
#include "engine/store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The two fields belong together: when `dir` changes, `id` must be cleared, or Get would return
// the old directory's identifier.
struct State {
    fs::path dir;
    std::string id;  // empty until read or made for `dir`
};

State& state() {
    static State s;
    return s;
}

// 128 bits at 4 bits a digit; the loops in Make, 4 words of 8 digits, must agree with it.
constexpr std::size_t kHexDigits = 32;

// Writes `id` to a new file beside `target`, durably; returns its path or "".
fs::path writeTemporary(const fs::path& target, const std::string& id) {
    fs::path tmp = target;
    // Kept in the target's directory because link and rename cannot cross file systems; the
    // process id and 8 random digits keep concurrent writers apart.
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + DeviceId::Make().substr(0, 8);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::log().error("device id: cannot create {}: {}", tmp.string(), std::strerror(errno));
        return {};
    }
    const std::string line = id + "\n";
    // A short write counts as failure. The fsync comes before the file gets its final name, so a
    // crash cannot leave that name on unwritten data.
    bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // Saved first, since close may change errno before the message is logged.
    const int error = errno;
    // close stands on the left of && so that it runs even when the write has failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        engine::log().error("device id: cannot write {}: {}", tmp.string(), std::strerror(error));
        ::unlink(tmp.c_str());
        return {};
    }
    return tmp;
}

// Makes the new directory entry itself durable. Failures are ignored, as the file is already in
// place by then.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts `id` in place as the device's file. A missing file is only created,
// never overwritten, so when two programs race the first one's identifier
// wins and `id` becomes that one. An existing file is replaced only when
// `replaceExisting` (its identifier rewritten, or nothing in it).
bool install(const fs::path& target, std::string& id, bool replaceExisting) {
    const fs::path tmp = writeTemporary(target, id);
    if (tmp.empty()) return false;
    bool ok = true;
    if (replaceExisting) {
        // Swaps the file in one step: readers see either the old content or the new.
        if (::rename(tmp.c_str(), target.c_str()) != 0) {
            engine::log().error("device id: cannot replace {}: {}", target.string(), std::strerror(errno));
            ok = false;
        }
    } else if (::link(tmp.c_str(), target.c_str()) != 0) {
        // link refuses an existing name where rename would overwrite it; this is how the loser of
        // a race finds out.
        if (errno == EEXIST) {
            // Another program made it meanwhile: use theirs when it is good.
            auto theirs = engine::durable_file::readAll(target);
            // A file that cannot be read counts as empty text, which Read reports as Empty, so the
            // install fails.
            DeviceId::Reading reading = DeviceId::Read(theirs.text.value_or(""));
            // Changes the caller's string, so loadOrMake returns the identifier that is really on
            // disk.
            if (reading.kind == DeviceId::Reading::Kind::Plain) id = std::move(reading.id);
            else ok = false;
        } else {
            engine::log().error("device id: cannot create {}: {}", target.string(), std::strerror(errno));
            ok = false;
        }
    }
    ::unlink(tmp.c_str());  // a no-op after a rename
    if (ok) syncDirectory(target.parent_path());
    return ok;
}

std::string forThisRunOnly(std::string id) {
    engine::log().error("device id: the identifier could not be stored; it lasts for this run only");
    return id;
}

std::string loadOrMake(const fs::path& dir) {
    using Kind = DeviceId::Reading::Kind;
    std::string id = DeviceId::Make();
    if (dir.empty()) {
        engine::log().warn("device id: no data directory is set; the identifier lasts for this run only");
        return id;
    }
    const fs::path file = dir / DeviceId::FileName;
    const engine::durable_file::ReadResult stored = engine::durable_file::readAll(file);
    if (stored.missing) {
        if (!install(file, id, false)) return forThisRunOnly(std::move(id));
        engine::log().info("device id: made a new identifier in {}", file.string());
        return id;
    }
    if (!stored.text) {
        // Never replaced unread: it may hold the player's identifier.
        engine::log().error("device id: {}; a new identifier serves this run only and the file is left as it is",
                            stored.error);
        return id;
    }
    DeviceId::Reading reading = DeviceId::Read(*stored.text);
    switch (reading.kind) {
    case Kind::Plain:
        return reading.id;
    case Kind::Normalised:
        engine::log().warn("device id: {} holds the identifier written differently; rewritten as {} digits",
                           file.string(), kHexDigits);
        // A failure here does not limit the identifier to this run: the file still holds it in its
        // other spelling, and the next run reads the same one.
        if (!install(file, reading.id, true))
            engine::log().error("device id: {} could not be rewritten; its identifier is used as read", file.string());
        return reading.id;
    case Kind::Empty:
        engine::log().warn("device id: {} is empty; a new identifier replaces it", file.string());
        // Replacing is needed because the empty file occupies the name, and a create-only install
        // would stop at EEXIST.
        if (!install(file, id, true)) return forThisRunOnly(std::move(id));
        return id;
    case Kind::Damaged: {
        std::string error;
        auto aside = engine::durable_file::setAside(file, error);
        if (!aside) {
            engine::log().error("device id: {} is damaged and cannot be kept aside ({}); it is left as it is",
                                file.string(), error);
            return forThisRunOnly(std::move(id));
        }
        engine::log().warn("device id: {} is damaged; kept as {}; a new identifier is made", file.string(),
                           aside->string());
        // Create-only again: if another program has stored an identifier meanwhile, it is adopted
        // instead of overwritten.
        if (!install(file, id, false)) return forThisRunOnly(std::move(id));
        return id;
    }
    }
    return id;
}

}  // namespace

void DeviceId::SetDataDir(fs::path dir) {
    State& s = state();
    // Setting the same directory again keeps the cached identifier and avoids another read.
    if (dir == s.dir) return;
    s.dir = std::move(dir);
    s.id.clear();
}

// The reference points into the shared state, so its text changes after SetDataDir switches
// directories; copy it to keep it.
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

// Trims the ends, lowers A-F, then checks the rest. 32 digits ending in "\r\n" are Normalised; 33
// digits, or a space between digits, are Damaged.
DeviceId::Reading DeviceId::Read(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {Reading::Kind::Empty, {}};
    const auto last = text.find_last_not_of(space);
    std::string id(text.substr(first, last - first + 1));
    for (char& c : id)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!IsWellFormed(id)) return {Reading::Kind::Damaged, {}};
    // Compares the raw text with the cleaned one: exactly 33 bytes, the last a line feed.
    // Upper-case digits fail here because `id` is already lowered.
    const bool plain = text.size() == kHexDigits + 1 && text.substr(0, kHexDigits) == id && text.back() == '\n';
    return {plain ? Reading::Kind::Plain : Reading::Kind::Normalised, std::move(id)};
}

std::string DeviceId::Make() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;  // the kernel's random source
    std::string out;
    out.reserve(kHexDigits);
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        // Takes the lowest four bits first, so 0x1234abcd is written as "dcba4321".
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) out += kDigits[bits & 0xF];
    }
    return out;
}

}  // namespace platform
