#pragma once
// A read-only memory map of a whole file. Fonts are opened from it at every
// size: pages load on first touch and are shared with the page cache, so a
// large CJK font costs neither a full read at start-up nor a private copy.
#include <cstddef>
#include <filesystem>

namespace engine {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& o) noexcept;
    MappedFile& operator=(MappedFile&& o) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `file`; false (and empty) when it cannot be read or is empty.
    bool open(const std::filesystem::path& file);
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void close();
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
