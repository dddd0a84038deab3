// An output file replaced whole or not at all: the one way every program
// writes its outputs.
//
// What is at the output's name decides how it is written:
// - no file, or a regular file: the content is streamed (through a buffer of
//   a fixed size, so a long output takes no more memory than a short one)
//   into a temporary file beside the output, flushed to the disk and renamed
//   over the output only when all of it was written. A replaced file keeps
//   its permission bits, and its owner and group where the process may set
//   them; a new one has the usual mode (0666 less the umask). A file system
//   that keeps no modes or no owners (FAT and exFAT through FUSE) gives the
//   replaced file the mode and owner it gives every file.
// - a symbolic link: the file it points to is written that way (the
//   temporary file goes into that file's folder) and the link stays; a link
//   that points nowhere gives a new file at the name it points to.
// - a character or block device, a named pipe or a socket: written in place,
//   never renamed over.
// - a folder: refused.
// An output that is there and may not be written (no write permission for
// this user, or no write permission bit at all, which stops the superuser
// too) is refused, and kept.
//
// When the output may be written but its folder may not, no temporary file
// can be made beside it: the output is then written in place, as a text
// editor does, and a failure half-way leaves it part written.
//
// The temporary file is named for the output and the process
// (".bridge.lis.<process>.tmp", a short form of the name when the output's
// own is as long as the file system allows), created exclusively, and made
// only when there is something to write: at the first full buffer or at the
// end. Any failure removes it and leaves the old output byte for byte; so do
// SIGINT, SIGTERM and SIGHUP once StartProgram (platform/ProgramStart.hpp)
// has run. Only SIGKILL leaves it behind. A program with several outputs
// gives them their names together through CommitOutputs, so that a signal
// leaves the old set or the whole new one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

inline constexpr size_t kOutputBufferBytes = 64 * 1024;

// The calls on the temporary file whose failures depend on the file system,
// so that a test can play a file system that refuses them.
struct OutputFileCalls {
    // Sets the permission bits (fchmod); -1 with errno on failure.
    std::function<int(int fd, mode_t mode)> setMode;
    // Gives the complete temporary file the output's name (rename); -1 with
    // errno on failure.
    std::function<int(const char* from, const char* to)> rename;
};

class OutputFile : private std::streambuf {
public:
    explicit OutputFile(std::filesystem::path path, size_t bufferBytes = kOutputBufferBytes,
                        OutputFileCalls calls = {});
    ~OutputFile() override;  // an output not committed: its temporary file is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Finds out how the output is written, making no file yet. False, with
    // the reason in error(), when it is refused: a folder, an output that may
    // not be written, a folder of the output that does not exist.
    bool Open();
    // Makes the temporary file now, before anything is written, and tells
    // whether the content is held back from the output until Commit: false
    // for an output written in place (a device, a pipe, an output whose
    // folder may not be written), where every full buffer reaches the output
    // at once, and for one refused (error()). A caller that may still
    // abandon its content when most of it is written streams it only where
    // this is true and holds it whole otherwise.
    bool HoldsBackUntilCommit();
    // Where the content goes. Once a write has failed the stream is bad and
    // takes nothing more.
    std::ostream& stream() { return stream_; }
    // Writes out the rest of the content, flushes it to the disk and closes
    // the file, renaming nothing yet (so that all outputs of a run can be
    // complete before the first takes its name). False, with the reason in
    // error(), when any of it fails; the temporary file is then removed.
    bool Finish();
    // Finishes the file, when that was not done, and gives it the output's
    // name. False, with the reason in error(), when any of it fails; the
    // output is then as it was and no temporary file is left.
    bool Commit();
    // The system's reason for the last failure.
    const std::string& error() const { return error_; }

private:
    enum class Road { Unknown, Replace, InPlace };

    int overflow(int c) override;
    int sync() override;
    bool Flush();
    bool Create();
    bool CreateTemporary();
    bool MakeTemporary();  // false also where the output turns out written in place
    bool Fail(int reason);
    void Discard();

    std::filesystem::path path_;  // as given
    OutputFileCalls calls_;
    std::filesystem::path target_;  // the file that takes the content
    Road road_ = Road::Unknown;
    bool cutInPlace_ = false;  // written in place over a regular file: cut at the first write
    bool existing_ = false;    // a regular file is there: its mode and owners are kept
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    std::vector<char> buffer_;
    std::ostream stream_;
    int fd_ = -1;
    std::string temporary_;
    int slot_ = -1;  // the temporary file's place among those a signal removes
    bool failed_ = false;
    bool finished_ = false;
    bool committed_ = false;
    std::string error_;
};

// True when `output` is the file `input` is (the same device and inode),
// whatever the spelling of the two names, a symbolic link or a hard link
// between them; false when either is not there. A program refuses such an
// output before it writes anything, so that replacing it never destroys the
// input it is made from.
//
// On a file system that ignores the case of names (FAT, exFAT, some network
// shares) two spellings of one name may report different inode numbers: an
// output whose path differs from the input's only in the case of letters
// A-Z is the input too when the file system folds that case, that is when a
// name spelled as the output's resolves although its folder lists no entry
// spelled so. On a file system that keeps case the two are two files.
bool IsSameFile(const std::filesystem::path& input, const std::filesystem::path& output);

// Finishes every file, then gives each its output's name in order, holding
// SIGINT, SIGTERM and SIGHUP back from the first rename to the last: a signal
// that comes during the renames takes effect after the last one, so a run
// that a signal ends leaves either all the old outputs (a signal before the
// renames) or all the new ones. The index of the first file that failed (its
// error() says why), or files.size() when all took their names. A file that
// fails to finish stops the run before any rename, so every old output
// stays; a rename that fails leaves the files before it renamed and those
// after it not.
size_t CommitOutputs(std::span<OutputFile* const> files);

// Writes `content` to `path` through an OutputFile. False, with the reason in
// `error`, when it fails; `path` is then as it was.
bool WriteOutputFile(const std::filesystem::path& path, std::string_view content,
                     std::string& error);

}  // namespace quillon
