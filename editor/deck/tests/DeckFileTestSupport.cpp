/*
 * Helpers for deck file tests: they write bytes to a file unchanged, join lines with a newline
 * after each, resolve paths under the source tree, and return the lines a deck saves to.
 */
#include "DeckFileTestSupport.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "editor/deck/DeckWriter.hpp"

namespace quillon::editor::test {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::filesystem::path SourceFile(const std::string& relative) {
    return std::filesystem::path(QUILLON_SOURCE_DIR) / relative;
}

std::vector<std::string> SavedLines(const DeckModel& deck) {
    WrittenCards cards = WriteDeckCards(deck);
    // The message is streamed only when the check fails, so failures.front() is read only when a
    // failure exists.
    EXPECT_TRUE(cards.ok()) << cards.failures.front().Message();
    return cards.lines;
}

}  // namespace quillon::editor::test
