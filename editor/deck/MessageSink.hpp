// Where the card readers send their warnings, one text each, in the order the
// fields are read ("Warning: (06) Skew direction invalid. Should be L or R").
// Reading goes on after each; File Open collects a deck's warnings and shows
// them together. Every text is in the deck's single-byte characters (the
// degree sign is byte 176).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::editor {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Warning(std::string_view text) = 0;
    // Several texts of one command at once, in the order they came, under
    // `heading`, which says what they are ("3 warnings:").
    virtual void Warnings(std::string_view heading, const std::vector<std::string>& texts) = 0;
};

// The heading of a list of warnings: "1 warning:", "4 warnings:".
inline std::string WarningCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " warning:" : " warnings:");
}

// A sink that keeps the warnings, for a caller that shows them later.
class CollectedWarnings : public MessageSink {
public:
    void Warning(std::string_view text) override { warnings.emplace_back(text); }
    void Warnings(std::string_view, const std::vector<std::string>& texts) override {
        warnings.insert(warnings.end(), texts.begin(), texts.end());
    }
    std::vector<std::string> warnings;
};

}  // namespace quillon::editor
