// A file read from its start to its end a chunk at a time, so that a program
// that works on a line at a time holds no more of it than a chunk and the
// line it is on; or the system's reason why it could not be opened or read.
//
// A folder is not a file: it fails to open with EISDIR ("Is a directory"),
// as ReadFileContents (FileContents.hpp) reports it.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace quillon {

inline constexpr size_t kInputChunkBytes = 64 * 1024;

class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path);  // opens the file
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    // Appends up to kInputChunkBytes of the file's next bytes to `bytes`:
    // their count, 0 at the end of the file, -1 when it cannot be read (or
    // was not opened), the reason in error().
    long ReadMore(std::string& bytes);
    // The file's size when it is a regular file, else 0.
    size_t RegularSize() const { return regularSize_; }
    // The system's error of the last failure (a generic errno value) and its
    // text, as "No such file or directory".
    const std::error_code& error() const { return error_; }
    const std::string& Reason() const { return reason_; }

private:
    void Fail(int error);

    int fd_ = -1;
    size_t regularSize_ = 0;
    std::error_code error_;
    std::string reason_;
};

}  // namespace quillon
