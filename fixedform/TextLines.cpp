/*
 * Splits text into lines from a stream, from a whole string walked by a start offset, or from
 * pieces fetched through a callback, dropping one trailing CR from each line. The last two share
 * LineBetween, so they cut lines the same way; tab expansion and card padding work on single
 * lines.
 */
#include "fixedform/TextLines.hpp"

#include <algorithm>

#include "fixedform/RecordWriter.hpp"

namespace quillon::fixedform {

bool ReadTextLine(std::istream& in, std::string& line) {
    line.clear();
    if (!std::getline(in, line)) return !line.empty();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

namespace {

// The line from `start` to `end` (its line end or the text's end), one
// trailing CR dropped.
std::string_view LineBetween(std::string_view text, size_t start, size_t end) {
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool NextTextLine(std::string_view text, size_t& start, std::string_view& line) {
    if (start >= text.size()) return false;
    // With no LF left, find gives npos and the minimum clamps it to the text's end, so a last line
    // without a line end is still returned.
    const size_t end = std::min(text.find('\n', start), text.size());
    line = LineBetween(text, start, end);
    // Clamped so "a\n" yields one line: start becomes 2, the size, and the next call returns false
    // instead of an empty line.
    start = std::min(end + 1, text.size());
    return true;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    std::string_view line;
    while (NextTextLine(text, start, line)) lines.emplace_back(line);
    return lines;
}

bool TextLineReader::Next(std::string_view& line) {
    for (;;) {
        const size_t end = bytes_.find('\n', scanned_);
        // At the end of the text, end is npos, so stop becomes bytes_.size() and the remainder is
        // the last line.
        if (end != std::string::npos || end_) {
            if (start_ >= bytes_.size()) return false;
            const size_t stop = std::min(end, bytes_.size());
            line = LineBetween(bytes_, start_, stop);
            start_ = scanned_ = stop + 1;
            return true;
        }
        if (failed_) return false;
        // Taken lines are dropped before reading more, and scanned_ starts at the old size, so the
        // LF search covers only the new bytes.
        bytes_.erase(0, start_);
        start_ = 0;
        scanned_ = bytes_.size();
        const long n = readMore_(bytes_);
        if (n < 0) {
            failed_ = true;
            return false;
        }
        if (n == 0) end_ = true;
    }
}

std::string ExpandTabs(std::string_view line) {
    if (line.find('\t') == std::string_view::npos) return std::string(line);
    std::string expanded;
    expanded.reserve(line.size() + kTabStop);
    for (char c : line) {
        if (c != '\t') {
            expanded += c;
            continue;
        }
        // Pads to the next multiple of 8: after 3 columns, 5 blanks; after exactly 8, a full 8.
        expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
    }
    return expanded;
}

std::string CardColumns(std::string_view line, int width) { return PadRight(line, width); }

}  // namespace quillon::fixedform
