#pragma once
// A read-only file behind SDL streams that share one cache of its blocks,
// read with pread: seeking is free, what was read stays out of the
// process's resident memory apart from the cached blocks (unlike a mapping,
// which made whole page-cache folios of a CJK font resident), and the many
// small scattered reads FreeType makes of a font come from memory; every
// font size opened on the file reuses the blocks the others read.
// One thread at a time uses a file and its streams.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class CachedFile : public std::enable_shared_from_this<CachedFile> {
public:
    static constexpr std::int64_t kBlockBytes = 4 * 1024;
    static constexpr std::size_t kMaxBlocks = 256;  // 1 MB at most

    // Null when the file cannot be opened (SDL_GetError says why).
    static std::shared_ptr<CachedFile> open(const std::filesystem::path& file);
    ~CachedFile();
    CachedFile(const CachedFile&) = delete;
    CachedFile& operator=(const CachedFile&) = delete;

    std::int64_t size() const { return size_; }
    // A new stream at the start of the file; SDL_RWclose ends it (the file
    // lives while a stream or an owner holds it).
    SDL_RWops* stream();
    // Copies up to `bytes` from `offset`; returns how many (fewer at the end
    // of the file or on a read error).
    std::int64_t read(std::int64_t offset, char* out, std::int64_t bytes);

private:
    CachedFile(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    const std::vector<char>* block(std::int64_t index);

    struct Block {
        std::int64_t index;
        std::vector<char> bytes;
    };
    int fd_;
    std::int64_t size_;
    std::list<Block> blocks_;  // most recently used first
    std::unordered_map<std::int64_t, std::list<Block>::iterator> byIndex_;
};

}  // namespace engine
