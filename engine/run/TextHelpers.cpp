/*
 * Implements the listing's small text routines: squeezing blanks, replacing one character at a
 * 1-based position, stripping blanks and building the section-number text, which relies on
 * SqueezeText to close up its formatted field.
 */
#include "engine/run/TextHelpers.hpp"

#include "fixedform/RecordWriter.hpp"

namespace quillon::engine {

int SqueezeText(int n, std::string& text) {
    size_t count = n < 0 ? text.size() : std::min(static_cast<size_t>(n), text.size());
    std::string kept;
    int blanks = 0;
    for (size_t i = 0; i < count; ++i) {
        if (text[i] == ' ')
            ++blanks;
        else
            kept.push_back(text[i]);
    }
    // Padding back to count keeps the replaced span the same length, so characters after the n-th
    // stay in place.
    kept.resize(count, ' ');
    text.replace(0, count, kept);
    return blanks;
}

int ReplaceCharacterAt(std::span<char> text, int position, char from, char to) {
    if (position < 1 || static_cast<size_t>(position) > text.size()) return -1;
    char& c = text[static_cast<size_t>(position - 1)];
    if (from != to) {
        if (c != from) return 0;
        c = to;
        return 1;
    }
    // Forcing returns 1 only if the character differed.
    if (c == from) return 0;
    c = from;
    return 1;
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string MakeSectionNumberText(int number) {
    // For 12: "(  12)    " squeezes to "(12)" plus six blanks.
    std::string text = fixedform::Record().Text("(").I(number, 4).Text(")").X(4).str();
    SqueezeText(static_cast<int>(text.size()), text);
    return text;
}

}  // namespace quillon::engine
