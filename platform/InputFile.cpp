/*
 * Opens a file read-only, turns a folder into an EISDIR failure and notes a regular file's size.
 * ReadMore then appends one chunk per call until read returns 0. Each failure keeps its errno as a
 * generic error_code and the matching message.
 */
#include "platform/InputFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quillon {

InputFile::InputFile(const std::filesystem::path& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        Fail(errno);
        return;
    }
    struct stat status {};
    // When fstat fails, the descriptor stays open and the size stays 0.
    if (::fstat(fd_, &status) != 0) return;
    if (S_ISDIR(status.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        Fail(EISDIR);
        return;
    }
    if (S_ISREG(status.st_mode) && status.st_size > 0)
        regularSize_ = static_cast<size_t>(status.st_size);
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void InputFile::Fail(int error) {
    error_ = std::error_code(error, std::generic_category());
    reason_ = error_.message();
}

long InputFile::ReadMore(std::string& bytes) {
    if (fd_ < 0) return -1;
    const size_t before = bytes.size();
    // A whole chunk of room is made first and then cut back to the count read, so a read of 0 at
    // the end leaves bytes as they were.
    bytes.resize(before + kInputChunkBytes);
    for (;;) {
        const ssize_t n = ::read(fd_, bytes.data() + before, kInputChunkBytes);
        // A read cut short by a signal is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail(errno);
            bytes.resize(before);
            return -1;
        }
        bytes.resize(before + static_cast<size_t>(n));
        return static_cast<long>(n);
    }
}

}  // namespace quillon
