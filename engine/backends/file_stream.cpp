#include "engine/backends/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr Sint64 kBufferBytes = 16 * 1024;

struct FileStream {
    int fd = -1;
    Sint64 size = 0;
    Sint64 offset = 0;
    std::vector<char> buffer = std::vector<char>(kBufferBytes);
    Sint64 bufferStart = 0;  // file offset of buffer[0]
    Sint64 bufferBytes = 0;  // valid bytes in the buffer
};

FileStream& streamOf(SDL_RWops* rw) { return *static_cast<FileStream*>(rw->hidden.unknown.data1); }

Sint64 streamSize(SDL_RWops* rw) { return streamOf(rw).size; }

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    FileStream& s = streamOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.offset : s.size;
    if (base + offset < 0) return SDL_SetError("seek before the start of the file");
    s.offset = base + offset;
    return s.offset;
}

// Reads `bytes` at the stream's offset: from the buffer, else refilling it,
// else (a large read) straight into `out`.
std::size_t streamRead(SDL_RWops* rw, void* out, std::size_t size, std::size_t count) {
    FileStream& s = streamOf(rw);
    if (size == 0 || count == 0 || s.offset >= s.size) return 0;
    Sint64 want = std::min<Sint64>(static_cast<Sint64>(size * count), s.size - s.offset);
    char* to = static_cast<char*>(out);
    Sint64 done = 0;
    while (done < want) {
        Sint64 at = s.offset + done;
        if (at >= s.bufferStart && at < s.bufferStart + s.bufferBytes) {
            Sint64 n = std::min(want - done, s.bufferStart + s.bufferBytes - at);
            std::memcpy(to + done, s.buffer.data() + (at - s.bufferStart), static_cast<std::size_t>(n));
            done += n;
            continue;
        }
        bool large = want - done >= kBufferBytes;
        char* into = large ? to + done : s.buffer.data();
        ssize_t got = pread(s.fd, into, static_cast<std::size_t>(large ? want - done : kBufferBytes), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (large) {
            done += got;
        } else {
            s.bufferStart = at;
            s.bufferBytes = got;
        }
    }
    s.offset += done;
    return static_cast<std::size_t>(done / static_cast<Sint64>(size));
}

std::size_t streamWrite(SDL_RWops*, const void*, std::size_t, std::size_t) {
    SDL_SetError("the stream is read-only");
    return 0;
}

int streamClose(SDL_RWops* rw) {
    FileStream* s = &streamOf(rw);
    ::close(s->fd);
    delete s;
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* openFileStream(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("cannot open %s: %s", file.c_str(), std::strerror(errno));
        return nullptr;
    }
    struct stat st {};
    SDL_RWops* rw = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? SDL_AllocRW() : nullptr;
    if (!rw) {
        ::close(fd);
        SDL_SetError("cannot read %s", file.c_str());
        return nullptr;
    }
    auto* stream = new FileStream;
    stream->fd = fd;
    stream->size = st.st_size;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = stream;
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    return rw;
}

}  // namespace engine
