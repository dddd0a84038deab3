// What reading or writing a deck file comes to: done, or failed with the
// reason (the system's reason for a file that cannot be read or written, or
// the card that cannot be written).
#pragma once

#include <string>
#include <vector>

namespace quillon::editor {

struct DeckFileResult {
    bool ok = true;
    std::string reason;  // empty when done
    // A deck not written for values its cards cannot hold: one text each, in
    // deck order ("Cannot write card 07, dead load row 1: ..."); `reason` is
    // the first.
    std::vector<std::string> unwritten;

    static DeckFileResult Done() { return {}; }
    static DeckFileResult Failed(std::string why) { return {false, std::move(why), {}}; }
    static DeckFileResult Unwritten(std::vector<std::string> values) {
        std::string first = values.empty() ? std::string() : values.front();
        return {false, std::move(first), std::move(values)};
    }
};

}  // namespace quillon::editor
