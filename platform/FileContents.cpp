#include "platform/FileContents.hpp"

#include "platform/InputFile.hpp"

namespace quillon {

namespace {

FileContents Failed(FileContents result, const InputFile& file) {
    result.ok = false;
    result.bytes.clear();
    result.bytes.shrink_to_fit();
    result.error = file.error();
    result.reason = file.Reason();
    return result;
}

}  // namespace

FileContents ReadFileContents(const std::filesystem::path& path) {
    FileContents result;
    InputFile file(path);
    if (!file.Opened()) return Failed(std::move(result), file);
    result.opened = true;
    // One chunk more than the file, so that the read that finds its end
    // needs no new room.
    result.bytes.reserve(file.RegularSize() + kInputChunkBytes);
    for (;;) {
        const long n = file.ReadMore(result.bytes);
        if (n == 0) break;
        if (n < 0) return Failed(std::move(result), file);
    }
    result.ok = true;
    return result;
}

}  // namespace quillon
