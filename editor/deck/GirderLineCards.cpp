/*
 * Reads and writes the 05 girder line cards, one per row of the GirderLine form.
 * ReadGirderLineCard decodes the line type first, because it decides how the initial and terminal
 * offset type codes and the elevation shift's units are read. When no item is chosen for a code,
 * it keeps the card's character so that saving gives it back. WriteGirderLineCard does the reverse
 * for one row, failing the row when a needed offset type has neither a chosen item nor a kept
 * code. WriteGirderLineCards writes only the rows that IsWrittenGirderLine accepts.
 */
#include "editor/deck/GirderLineCards.hpp"

#include <optional>

#include "cards/CardLayouts.hpp"
#include "editor/deck/GirderLineType.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kGirderLineCard;
constexpr int kSegmentedOffsetCode = 5;  // the segmented line's initial offset type
constexpr int kOffsetTypeCodes = 4;      // codes 1-4: items 0-3

// The option columns, item by item of the row's options.
constexpr cards::FieldName kOptionFields[] = {"BaseLineFlag", "ChordFlag", "CamberDiagramFlag",
                                              "ConstantOffsetFlag", "SuppressListingFlag"};

// The elevation shift of an "Offset Varies" line is in feet or metres, of
// any other line in inches or millimetres.
cards::MetricLength ElevationShiftLength(const GirderLineRow& row) {
    return row.lineType.Is(GirderLine::kOffsetVaries) ? cards::MetricLength::Metres
                                                      : cards::MetricLength::Millimetres;
}

// An offset type's code 1-4 is item 0-3 of its list.
template <class List>
std::optional<ListItem<List>> OffsetTypeItem(int code) {
    // Codes outside 1-4 give no item, for example 0 or 5; code 3 gives item 2.
    if (code < 1 || code > kOffsetTypeCodes) return std::nullopt;
    return ListItem<List>{code - 1};
}

template <class List>
char OffsetTypeCode(ListItem<List> item) {
    // The inverse of OffsetTypeItem: item 2 is written as code 3.
    return Digit(item.index + 1);
}

// A line type's code is its item.
std::optional<LineTypeItem> LineTypeOf(int code) {
    // Line type codes count from 0, unlike offset types: code 0 is item 0, and a code at or past
    // the list's size gives none.
    if (code < 0 || code >= static_cast<int>(GirderLine::kLineTypes.size())) return std::nullopt;
    return LineTypeItem{code};
}

}  // namespace

void ReadGirderLineCard(DeckModel& deck, int row, std::string_view card, MessageSink& sink) {
    deck.ticks.girderLine = true;
    // A negative row still marks the group as read, but it fills no row.
    if (row < 0) return;
    GirderLine& form = deck.girderLine;
    GirderLineRow& line = GrownRow(form.rows, row, [&] { form.AddRow(); });
    CardFieldTexts fields(kCard, card, deck.metric);

    const char lineTypeCode = fields.Character("LineType");
    Choice<LineTypeList> probe;
    // The line type is decoded into a scratch Choice so that a valid code goes through
    // ChooseLineType, which resets the offset type choices before they are read below.
    const int lineType = ReadCode(lineTypeCode, probe, LineTypeOf);
    if (probe.chosen)
        ChooseLineType(line, *probe.chosen);
    else
        line.lineType.Keep(lineTypeCode);
    // Warns only when no item was chosen and the returned code maps to no line type.
    if (!probe.chosen && !LineTypeOf(lineType))
        sink.Warning("Warning: (05) Girder line data, bad line type.");

    line.initialOffset = fields.NumberText("InitialOffset");
    line.terminalOffset = fields.NumberText("TerminalOffset");

    const char initialCode = fields.Character("InitialOffsetType");
    // Code 5, the segmented line's own type, maps to item 0 just as code 1 does; the branches
    // below tell the two apart by the returned code.
    const int initial = ReadCode(initialCode, line.initialOffsetType,
                                 [](int code) -> std::optional<ListItem<InitialOffsetTypeList>> {
                                     if (code == kSegmentedOffsetCode)
                                         return ListItem<InitialOffsetTypeList>{0};
                                     return OffsetTypeItem<InitialOffsetTypeList>(code);
                                 });
    // Any code outside 1-5 warns, for example 0 or 6.
    if (initial < 1 || initial > kSegmentedOffsetCode) {
        sink.Warning("Warning: (05) Girder line data, initial offset type invalid.");
    } else if (initial == kSegmentedOffsetCode && !line.lineType.Is(GirderLine::kSegmented)) {
        // Only a segmented line offers "Normal from base"; on any other line
        // the code stays as the card has it, or saving would make it a 1.
        line.initialOffsetType.chosen.reset();
        line.initialOffsetType.Keep(initialCode);
    } else if (initial == kSegmentedOffsetCode && line.initialOffsetType.chosen) {
        // Reached only on a segmented line with code 5: its list becomes the one-item segmented
        // list.
        line.initialOffsetTypeItems = SegmentedOffsetTypes();
    }

    const char terminalCode = fields.Character("TerminalOffsetType");
    // Only a flared line reads the terminal type as a choice and can warn about it.
    if (line.lineType.Is(GirderLine::kFlaredGirderLine)) {
        const int terminal =
            ReadCode(terminalCode, line.terminalOffsetType, OffsetTypeItem<TerminalOffsetTypeList>);
        if (terminal < 1 || terminal > kSegmentedOffsetCode)
            sink.Warning("Warning: (05) Girder line data, terminal offset type invalid.");
    } else {
        line.terminalOffsetType.Keep(terminalCode);  // read by the engine, shown by no control
    }

    // Read after the line type, so that the shift takes the units of the type just set.
    line.elevationShift = fields.NumberText("ElevationShift", ElevationShiftLength(line));
    line.description = fields.Text("GirderDescription");
    line.xTypeFractionalPoints = fields.Text("XTypeFracPoints");
    line.deadLoadCode.clear();
    // A blank code column leaves the code empty, so an empty code stands for a blank column on
    // writing.
    if (!fields.IsBlank("DeadLoadGirderCode"))
        line.deadLoadCode = std::string(1, fields.Character("DeadLoadGirderCode"));
    for (size_t item = 0; item < line.options.size(); ++item)
        if (!fields.IsBlank(kOptionFields[item])) line.options[item] = true;
    // Marks the row for writing even when every box is empty, so IsWrittenGirderLine keeps it.
    line.readFromDeck = true;
}

WrittenCard WriteGirderLineCard(const DeckModel& deck, int row) {
    // at() throws for a row outside the form.
    const GirderLineRow& line = deck.girderLine.rows.at(static_cast<size_t>(row));
    CardLineWriter out(kCard, deck.metric, "girder line row", row);
    out.Character("LineType",
                  CodeOf(
                      line.lineType, [](LineTypeItem item) { return Digit(item.index); }, ' '));
    out.Number("InitialOffset", "Initial Offset", line.initialOffset);
    const bool segmented = line.lineType.Is(GirderLine::kSegmented);
    // An offset type the card needs and no item gives would be read back as
    // invalid: the row is not written until one is chosen.
    const auto needs = [&](const auto& type, std::string_view label) {
        // A row read from a deck with an unknown code passes, since its kept code is written back.
        if (!type.chosen && !type.keptCode) out.Fail(label, "", FieldFault::NotChosen);
    };
    if (!segmented) needs(line.initialOffsetType, "Initial Offset Type");
    // A segmented line writes code 5 unless a card character was kept, so it needs no chosen type.
    out.Character("InitialOffsetType",
                  segmented && !line.initialOffsetType.keptCode
                      ? Digit(kSegmentedOffsetCode)
                      : CodeOf(line.initialOffsetType, OffsetTypeCode<InitialOffsetTypeList>, '0'));
    out.Number("TerminalOffset", "Terminal Offset", line.terminalOffset);
    const bool flared = line.lineType.Is(GirderLine::kFlaredGirderLine);
    if (flared) needs(line.terminalOffsetType, "Terminal Offset Type");
    // A line that is not flared writes its terminal type only when a card character was kept;
    // otherwise the column is blank.
    out.Character("TerminalOffsetType",
                  flared || line.terminalOffsetType.keptCode
                      ? CodeOf(line.terminalOffsetType, OffsetTypeCode<TerminalOffsetTypeList>, '0')
                      : ' ');
    out.Number("ElevationShift", "Elevation Shift", line.elevationShift,
               ElevationShiftLength(line));
    out.Text("GirderDescription", line.description);
    // kOptionFields is indexed by option item, so the options must not outnumber its five names.
    for (size_t item = 0; item < line.options.size(); ++item)
        out.Flag(kOptionFields[item], line.options[item]);
    out.Text("XTypeFracPoints", line.xTypeFractionalPoints);
    out.Text("DeadLoadGirderCode", line.deadLoadCode);
    return out.Finish();
}

bool IsWrittenGirderLine(const GirderLineRow& row) {
    // A description that is only blanks, as wide as its field, counts as empty, so a padded box
    // alone makes no card.
    return row.readFromDeck ||
           (!row.description.empty() &&
            row.description !=
                std::string(static_cast<size_t>(kCard["GirderDescription"].Width()), ' '));
}

WrittenCards WriteGirderLineCards(const DeckModel& deck) {
    WrittenCards out;
    AddRows(out, deck.girderLine.rows, IsWrittenGirderLine,
            [&](int row) { return WriteGirderLineCard(deck, row); });
    return out;
}

}  // namespace quillon::editor
