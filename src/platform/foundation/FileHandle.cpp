#include "platform/foundation/FileHandle.h"

#include "platform/foundation/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<FileHandle> FileHandle::openForAppending(const std::string& path, unsigned mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
    if (fd < 0) {
        Log::write("cannot open " + path + " for writing: " + std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<FileHandle>(new FileHandle(fd));
}

FileHandle::~FileHandle() {
    ::close(fd_);
}

bool FileHandle::write(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace platform
