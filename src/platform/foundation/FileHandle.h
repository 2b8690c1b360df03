// A writable file that owns its descriptor and closes it when released: the handle a recording streams
// its audio into while it lasts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class FileHandle {
public:
    // Opens `path` write-only, creating it with `mode` and appending to what it holds; none on failure
    // (with a log line saying why).
    static std::unique_ptr<FileHandle> openForAppending(const std::string& path, unsigned mode);

    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Writes every byte, retrying short writes; false when the file refused them.
    bool write(std::span<const std::uint8_t> bytes);
    int descriptor() const { return fd_; }

private:
    explicit FileHandle(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace platform
