/*
 * Serves a regular file to SDL as read-only streams backed by a shared cache of blocks.
 * CachedFile::open() takes the descriptor, and stream() makes an SDL_RWops whose callbacks find
 * their own offset in a Stream. Reads go from streamRead() to CachedFile::read(), which copies out
 * of the blocks that block() fetches or finds in memory.
 */
#include "engine/backends/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

struct Stream {
    // Keeps the descriptor and cache alive until the stream is closed, even if the opener has
    // dropped its pointer.
    std::shared_ptr<CachedFile> file;
    Sint64 offset = 0;
};

Stream& streamOf(SDL_RWops* rw) { return *static_cast<Stream*>(rw->hidden.unknown.data1); }

Sint64 streamSize(SDL_RWops* rw) { return streamOf(rw).file->size(); }

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Stream& s = streamOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.offset : s.file->size();
    // SDL_SetError returns -1, which is also the failure result of a seek. Positions past the end
    // are accepted; a read there yields 0.
    if (base + offset < 0) return SDL_SetError("seek before the start of the file");
    s.offset = base + offset;
    return s.offset;
}

std::size_t streamRead(SDL_RWops* rw, void* out, std::size_t size, std::size_t count) {
    Stream& s = streamOf(rw);
    if (size == 0 || count == 0) return 0;
    Sint64 done = s.file->read(s.offset, static_cast<char*>(out), static_cast<Sint64>(size * count));
    s.offset += done;
    // Counts whole items only, though the offset moves by every byte copied: with 10 bytes left, a
    // request for 4-byte items returns 2.
    return static_cast<std::size_t>(done / static_cast<Sint64>(size));
}

std::size_t streamWrite(SDL_RWops*, const void*, std::size_t, std::size_t) {
    SDL_SetError("the stream is read-only");
    return 0;
}

int streamClose(SDL_RWops* rw) {
    delete &streamOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::shared_ptr<CachedFile> CachedFile::open(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("cannot open %s: %s", file.c_str(), std::strerror(errno));
        return nullptr;
    }
    struct stat st {};
    // Opening a directory read-only succeeds, so the type must be checked separately.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SDL_SetError("%s is not a readable file", file.c_str());
        return nullptr;
    }
    return std::shared_ptr<CachedFile>(new CachedFile(fd, st.st_size));
}

CachedFile::~CachedFile() { ::close(fd_); }

SDL_RWops* CachedFile::stream() {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // shared_from_this() needs an object already held by a shared_ptr, as open() returns it.
    rw->hidden.unknown.data1 = new Stream{shared_from_this(), 0};
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    return rw;
}

// The list runs from most to least recently used. The returned pointer holds only until a later
// call evicts that block; null means the read failed.
const std::vector<char>* CachedFile::block(std::int64_t index) {
    if (auto it = byIndex_.find(index); it != byIndex_.end()) {
        // Splicing moves the node without invalidating iterators, so the index entry stays right.
        blocks_.splice(blocks_.begin(), blocks_, it->second);
        return &it->second->bytes;
    }
    std::int64_t start = index * kBlockBytes;
    std::vector<char> bytes(static_cast<std::size_t>(std::min(kBlockBytes, size_ - start)));
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = pread(fd_, bytes.data() + got, bytes.size() - got, start + static_cast<std::int64_t>(got));
        if (n < 0 && errno == EINTR) continue;
        // A result of 0 means the file is now shorter than when it was opened. Nothing has been
        // cached yet, so a later call tries again.
        if (n <= 0) return nullptr;
        got += static_cast<std::size_t>(n);
    }
    if (blocks_.size() >= kMaxBlocks) {
        byIndex_.erase(blocks_.back().index);
        blocks_.pop_back();
    }
    blocks_.push_front({index, std::move(bytes)});
    byIndex_[index] = blocks_.begin();
    return &blocks_.front().bytes;
}

std::int64_t CachedFile::read(std::int64_t offset, char* out, std::int64_t bytes) {
    std::int64_t done = 0;
    // An offset past the end makes this negative, so the loop is skipped and 0 is returned.
    bytes = std::min(bytes, size_ - offset);
    while (done < bytes) {
        std::int64_t at = offset + done;
        const std::vector<char>* b = block(at / kBlockBytes);
        if (!b) break;
        std::int64_t within = at % kBlockBytes;
        // A 10-byte read starting 4 bytes before a block's end takes 4 here and 6 from the next
        // block.
        std::int64_t n = std::min(bytes - done, static_cast<std::int64_t>(b->size()) - within);
        std::memcpy(out + done, b->data() + within, static_cast<std::size_t>(n));
        done += n;
    }
    return done;
}

}  // namespace engine
