// Started with a standard descriptor closed (`program >&-`), the next file or socket opened would
// take its number: the X connection would become stdout and the log would be written into it.
// So, before anything else runs, each closed one of 0-2 is opened on /dev/null.
#include "os.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace os {

void PrepareStandardStreams() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {  // cannot happen while fd is the lowest free number
            dup2(opened, fd);
            close(opened);
        }
    }
}

}  // namespace os

namespace {
__attribute__((constructor(101))) void BeforeAnything() { os::PrepareStandardStreams(); }
}  // namespace
