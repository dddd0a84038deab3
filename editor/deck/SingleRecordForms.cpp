/*
 * Converts between the General Description box's typed text and its list of lines, so that joining
 * and splitting again give back the same lines.
 */
#include "editor/deck/SingleRecordForms.hpp"

namespace quillon::editor {

std::vector<std::string> SplitTypedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            line.push_back(c);
            continue;
        }
        // A CR directly followed by LF ends one line, not two. So "a\r\nb" gives "a", "b", while
        // "a\r\rb" gives "a", "", "b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(line);
        line.clear();
    }
    // When the text ends with a line end, line is empty here, so no trailing empty line is added;
    // "" yields no lines.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    // Example: {"a", ""} joins to "a\n", then gains a second '\n' below, giving "a\n\n", which
    // splits back to "a", "".
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    // An empty last line shows as a line end of its own.
    if (!lines.empty() && lines.back().empty()) text += '\n';
    return text;
}

}  // namespace quillon::editor
