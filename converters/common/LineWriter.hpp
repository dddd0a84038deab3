// Writing a converter's output in pieces: to the console, to the output file
// (held in memory until the run has succeeded), or to both.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace quillon::converters {

enum class WriteMode {
    Console = 0,  // the console only
    Output = 1,   // the output file only
    Both = 2,     // the console and the output file
};

// What is written to the console is held and goes out in pieces of a few
// kilobytes and when the writer ends, so that a progress mark per record
// costs no call on the stream: nothing else may write to the console while
// a writer lives.
class LineWriter {
public:
    LineWriter(std::ostream& console, std::string& output) : console_(console), output_(output) {}
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Writes the text; when the mode is not Console, `newlines` newline
    // characters follow it in the output file. A record written in pieces
    // uses 0 for each piece and 1 after the last.
    void WriteLine(std::string_view text, int newlines, WriteMode mode) {
        if (mode != WriteMode::Output) return WriteWithConsole(text, newlines, mode);
        output_.append(text);
        if (newlines == 1)
            output_.push_back('\n');
        else if (newlines > 0)
            output_.append(static_cast<size_t>(newlines), '\n');
    }

private:
    void WriteWithConsole(std::string_view text, int newlines, WriteMode mode);

    std::ostream& console_;
    std::string& output_;
    std::string consoleHeld_;
};

}  // namespace quillon::converters
