// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aeris::room {

std::string writeFileAtomically(const std::string& path, std::string_view content) {
    // The temporary file sits beside the target so that rename stays on one filesystem and
    // replaces the target in one step. mkstemp rewrites the six X's in place, which is why temp
    // must be a mutable string.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::strerror(errno);
    // mkstemp makes it private; the finished file gets the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    int error = 0;
    // The loop retries after EINTR and after short writes, continuing from the bytes already
    // written.
    for (std::size_t done = 0; done < content.size() && error == 0;) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename, so the new name never points at a half-written
    // file.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    // Any failure, including a failed rename, removes the temporary file and returns the first
    // error recorded.
    if (error != 0) {
        ::unlink(temp.c_str());
        return std::strerror(error);
    }
    return {};
}

} // namespace aeris::room
