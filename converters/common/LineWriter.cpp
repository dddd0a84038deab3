/*
 * Console text is held and flushed once it reaches 4096 bytes or the writer is destroyed. Output
 * text is appended to the caller's string.
 */
#include "converters/common/LineWriter.hpp"

namespace quillon::converters {

namespace {

constexpr size_t kConsoleHeldBytes = 4096;

}  // namespace

LineWriter::~LineWriter() { console_ << consoleHeld_; }

void LineWriter::WriteWithConsole(std::string_view text, int newlines, WriteMode mode) {
    consoleHeld_.append(text);
    if (consoleHeld_.size() >= kConsoleHeldBytes) {
        console_ << consoleHeld_;
        consoleHeld_.clear();
    }
    // Console mode never touches the output string, so its newline count is ignored.
    if (mode == WriteMode::Console) return;
    output_.append(text);
    if (newlines > 0) output_.append(static_cast<size_t>(newlines), '\n');
}

}  // namespace quillon::converters
