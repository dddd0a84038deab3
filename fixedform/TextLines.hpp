// Text lines of decks and listings: read with LF or CRLF endings (one trailing
// CR is dropped), written with LF.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::fixedform {

// Reads the next line into `line` without its line end. False at end of input
// (a last line without a line end is still a line).
bool ReadTextLine(std::istream& in, std::string& line);

// The same on a text read whole: the line that starts at `start` into `line`
// and `start` moved past its line end; false when no line is left.
bool NextTextLine(std::string_view text, size_t& start, std::string_view& line);
// All its lines.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines of a text that comes in pieces (a file read a chunk at a time),
// by the rules of NextTextLine, holding no more than the piece and the line
// being read. `readMore` appends the text's next bytes to its argument and
// returns their count: 0 at the end of the text, negative when reading fails.
class TextLineReader {
public:
    explicit TextLineReader(std::function<long(std::string&)> readMore)
        : readMore_(std::move(readMore)) {}
    // The next line without its line end, a view valid until the next call;
    // false at the end of the text or when reading failed (Failed()).
    bool Next(std::string_view& line);
    bool Failed() const { return failed_; }

private:
    std::function<long(std::string&)> readMore_;
    std::string bytes_;   // read and not yet taken from `start_` on
    size_t start_ = 0;    // the next line's first byte
    size_t scanned_ = 0;  // bytes_ holds no line end between start_ and here
    bool end_ = false;
    bool failed_ = false;
};

// The line with every tab expanded to blanks up to the next tab stop, one
// every 8 columns (columns 9, 17, 25, ...), as `expand` and text editors show
// it; every other character takes one column.
inline constexpr size_t kTabStop = 8;
std::string ExpandTabs(std::string_view line);

// The first `width` columns of a line, padded with blanks where it is shorter.
std::string CardColumns(std::string_view line, int width = 80);

}  // namespace quillon::fixedform
