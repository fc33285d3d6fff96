/*
 * Replaces a file through a uniquely named temporary file beside it. createTemporary finds an
 * unused name, writeAll pushes all bytes through short and interrupted writes, and
 * writeFileAtomically syncs, closes and renames, unlinking the temporary on any failure.
 */
#include "story/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace story {
namespace {

// Creates a new temporary file beside the target; returns its descriptor or -1.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = target;
        // The name adds the process id and a process-wide counter, for example save.dat.tmp4242-0
        // and then -1. A clash moves on to the next number, and after 16 clashes the function
        // gives up.
        temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than an existing name ends the search at once with -1.
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary;
    const int descriptor = createTemporary(target, temporary);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace story
