// The capture keys' files on POSIX: created with O_EXCL | O_NOFOLLOW, so a file or a link of the
// same name (another copy of the game saving at the same moment, say) is never replaced or followed.
#include "os.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace os {

std::string WorkingDirectory() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : ".";
}

bool IsAbsolutePath(const char *path) { return path[0] == '/'; }

File CreateNewFile(const std::string &path, bool &taken, std::string &error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0) error = std::strerror(errno);
    return fd < 0 ? kNoFile : fd;
}

bool WriteAndClose(File file, const void *data, std::size_t size, std::string &error) {
    const int fd = static_cast<int>(file);
    const auto *p = static_cast<const unsigned char *>(data);
    bool ok = true;
    while (ok && size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing was written";
            ok = false;
            break;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    if (close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void RemoveFile(const std::string &path) { unlink(path.c_str()); }

}  // namespace os
