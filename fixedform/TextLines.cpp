#include "fixedform/TextLines.hpp"

#include "fixedform/RecordWriter.hpp"

namespace quillon::fixedform {

bool ReadTextLine(std::istream& in, std::string& line) {
    line.clear();
    if (!std::getline(in, line)) return !line.empty();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool NextTextLine(std::string_view text, size_t& start, std::string_view& line) {
    if (start >= text.size()) return false;
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = next;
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
        if (bytes_.find('\n', scanned_) != std::string::npos || end_) {
            const bool any = NextTextLine(bytes_, start_, line);
            scanned_ = start_;
            return any;
        }
        if (failed_) return false;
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
        expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
    }
    return expanded;
}

std::string CardColumns(std::string_view line, int width) { return PadRight(line, width); }

}  // namespace quillon::fixedform
