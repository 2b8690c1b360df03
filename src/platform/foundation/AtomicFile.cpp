/*
 * Replaces a file by filling a temporary one beside it and renaming that over the target, so a
 * reader opening the path gets the old content or the new, not a half-written mix. A failed write
 * reports text built from errno; an empty string means success.
 */
#include "platform/foundation/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::string errnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

bool makeDirectories(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::string parent = parentOf(path);
    // "." and "/" are their own parents, which ends the recursion here. For /a/b/c with only /a
    // present, b is made first, then c.
    if (parent != path && !makeDirectories(parent, mode)) return false;
    if (::mkdir(path.c_str(), mode) == 0) return true;
    // Another process may have made the folder since the first stat; that counts as success.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string writeFileAtomically(const std::string& path, std::string_view bytes,
                                const AtomicWriteOptions& options) {
    const std::string folder = parentOf(path);
    if (!makeDirectories(folder)) return errnoText("cannot create folder", folder);
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errnoText("cannot create temporary file for", path);
    const std::string tmp(name.data());
    auto fail = [&](const char* what) {
        // The text is built first because close and unlink can overwrite errno.
        std::string error = errnoText(what, tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return error;
    };
    if (::fchmod(fd, options.mode) != 0) return fail("cannot set mode of");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    // Flushing before the rename keeps a crash from leaving the target's name on content that
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot flush");
    if (::close(fd) != 0) {
        std::string error = errnoText("cannot close", tmp);
        ::unlink(tmp.c_str());
        return error;
    }
    if (options.beforeRename) options.beforeRename();
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string error = errnoText("cannot replace", path);
        ::unlink(tmp.c_str());
        return error;
    }
    return {};
}

std::string readWholeFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    // The flag tells an empty file (true) from one that could not be opened (false), as both
    // return an empty string.
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::ostringstream out;
    out << in.rdbuf();
    ok = !in.bad();
    return out.str();
}

} // namespace platform
