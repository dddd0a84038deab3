/*
 * Builds a deck's card lines in memory, group by group in deck order, and uses them both to save
 * the deck and to preview the warnings that opening it would give. WriteDeckCards gathers every
 * group's lines and failures into one WrittenCards. WriteInputFile writes the lines only when no
 * failure was collected, and WarningsOnOpening feeds the same lines back through ReadDeckLines
 * into a fresh model.
 */
#include "editor/deck/DeckWriter.hpp"

#include <string>

#include "editor/deck/BentLineCards.hpp"
#include "editor/deck/CrossSlopeCards.hpp"
#include "editor/deck/DeadLoadCards.hpp"
#include "editor/deck/DeckReader.hpp"
#include "editor/deck/DescriptionCards.hpp"
#include "editor/deck/GirderLineCards.hpp"
#include "editor/deck/HorizontalCard.hpp"
#include "editor/deck/ReferenceLineCard.hpp"
#include "editor/deck/RoadApproachCard.hpp"
#include "editor/deck/VerticalCard.hpp"
#include "platform/OutputFile.hpp"

namespace quillon::editor {

namespace {

// Adds the group's lines and its failures.
void AddGroup(WrittenCards& out, WrittenCards group) {
    // Lines are appended after those already gathered, in the group's order, so the order of calls
    // in WriteDeckCards is the card order of the file.
    for (std::string& line : group.lines) out.lines.push_back(std::move(line));
    for (WriteFailure& failure : group.failures) out.failures.push_back(std::move(failure));
}

}  // namespace

WrittenCards WriteDeckCards(const DeckModel& deck) {
    WrittenCards out;
    AddGroup(out, WriteDescriptionCards(deck));
    out.Add(WriteHorizontalCard(deck));
    out.Add(WriteVerticalCard(deck));
    AddGroup(out, WriteCrossSlopeCards(deck));
    out.Add(WriteReferenceLineCard(deck));
    AddGroup(out, WriteGirderLineCards(deck));
    AddGroup(out, WriteBentLineCards(deck));
    AddGroup(out, WriteDeadLoadCards(deck));
    AddGroup(out, WriteRoadApproachCard(deck));
    return out;
}

std::vector<std::string> WarningsOnOpening(const DeckModel& deck) {
    const WrittenCards cards = WriteDeckCards(deck);
    if (!cards.ok()) return {};
    DeckModel reread;
    CollectedWarnings warnings;
    // The reread model is thrown away; only the warnings collected while reading are returned.
    ReadDeckLines(cards.lines, reread, warnings);
    return warnings.warnings;
}

DeckFileResult WriteInputFile(const std::filesystem::path& path, const DeckModel& deck,
                              MessageSink& messages) {
    if (path.empty()) {
        messages.Warning(kNoOutputFile);
        return DeckFileResult::Failed(std::string(kNoOutputFile));
    }
    const WrittenCards cards = WriteDeckCards(deck);
    if (!cards.ok()) {
        std::vector<std::string> values;
        for (const WriteFailure& failure : cards.failures) values.push_back(failure.Message());
        return DeckFileResult::Unwritten(std::move(values));
    }
    std::string content;
    // Every line, the last included, gets a trailing LF, and the whole text is joined before one
    // write call.
    for (const std::string& line : cards.lines) content += line + "\n";
    std::string error;
    // The error text from WriteOutputFile becomes the result's reason; nothing is sent to messages
    // here.
    if (!WriteOutputFile(path, content, error)) return DeckFileResult::Failed(error);
    return DeckFileResult::Done();
}

}  // namespace quillon::editor
