#include "engine/store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <system_error>

namespace engine::durable_file {

namespace fs = std::filesystem;

namespace {

std::atomic<FaultHook> faultHook{nullptr};

void step(const char* name) {
    if (FaultHook hook = faultHook.load()) hook(name);
}

std::string failure(std::string_view what, const fs::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::generic_category().message(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now so that a failing close (a late write error) is seen.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

fs::path directoryOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

std::optional<std::string> writeAll(int fd, std::string_view data, const fs::path& path) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return failure("cannot write", path, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Creates or truncates `path`, writes `contents` and fsyncs it.
std::optional<std::string> writeSynced(const fs::path& path, std::string_view contents) {
    step("write");
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return failure("cannot create", path, errno);
    if (auto error = writeAll(fd.get(), contents, path)) return error;
    step("sync");
    if (::fsync(fd.get()) != 0) return failure("cannot sync", path, errno);
    if (fd.close() != 0) return failure("cannot close", path, errno);
    return std::nullopt;
}

// Makes a rename or link inside `dir` durable.
std::optional<std::string> syncDirectory(const fs::path& dir) {
    step("sync-dir");
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return failure("cannot open the directory", dir, errno);
    // Some file systems cannot sync a directory (EINVAL); their renames are
    // as durable as they get.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return failure("cannot sync the directory", dir, errno);
    return std::nullopt;
}

std::string localTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

ReadResult readAll(const fs::path& file) {
    ReadResult result;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.missing = true;
        } else {
            result.error = failure("cannot open", file, errno);
        }
        return result;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = failure("cannot read", file, errno);
            return result;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    result.text = std::move(text);
    return result;
}

std::optional<std::string> replace(const fs::path& file, const fs::path& temporary,
                                   std::string_view contents) {
    if (auto error = writeSynced(temporary, contents)) {
        ::unlink(temporary.c_str());
        return error;
    }
    step("rename");
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure("cannot rename " + temporary.string() + " to", file, error);
    }
    return syncDirectory(directoryOf(file));
}

namespace {

// Gives `target` (which must not exist) the contents of `file`: a hard link,
// or a synced copy where the file system has none. Nothing to do when
// `file` does not exist.
std::optional<std::string> linkOrCopy(const fs::path& file, const fs::path& target) {
    step("link");
    if (::link(file.c_str(), target.c_str()) == 0) return std::nullopt;
    if (errno == ENOENT) return std::nullopt;  // no current file yet
    // No hard links here (e.g. FAT): copy. A crash mid-copy can only damage
    // the copy; `file` is untouched.
    step("copy");
    ReadResult current = readAll(file);
    if (current.missing) return std::nullopt;
    if (!current.text) return current.error;
    return writeSynced(target, *current.text);
}

// "<file>.damaged-<local time>", with a counter when that name is taken.
fs::path freeDamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + localTimeStamp();
    fs::path target = base;
    std::error_code ec;
    for (int counter = 2; fs::exists(fs::symlink_status(target, ec)); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    return target;
}

}  // namespace

std::optional<std::string> keepAsPrevious(const fs::path& file, const fs::path& previous) {
    step("unlink");
    if (::unlink(previous.c_str()) != 0 && errno != ENOENT) return failure("cannot remove", previous, errno);
    return linkOrCopy(file, previous);
}

std::optional<fs::path> copyAside(const fs::path& file, std::string& error) {
    const fs::path target = freeDamagedName(file);
    if (auto failed = linkOrCopy(file, target)) {
        error = *failed;
        return std::nullopt;
    }
    if (auto failed = syncDirectory(directoryOf(file))) {
        error = *failed;
        return std::nullopt;
    }
    return target;
}

void setFaultHook(FaultHook hook) { faultHook.store(hook); }

std::optional<fs::path> setAside(const fs::path& file, std::string& error) {
    const fs::path target = freeDamagedName(file);
    step("aside");
    if (::rename(file.c_str(), target.c_str()) != 0) {
        error = failure("cannot rename " + file.string() + " to", target, errno);
        return std::nullopt;
    }
    // Best effort: the file is kept either way; only its new name may not be durable yet.
    (void)syncDirectory(directoryOf(file));
    return target;
}

}  // namespace engine::durable_file
