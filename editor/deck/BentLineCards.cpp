#include "editor/deck/BentLineCards.hpp"

#include <optional>

#include "cards/CardLayouts.hpp"
#include "fixedform/FieldReader.hpp"

namespace quillon::editor {

namespace {

constexpr const cards::CardLayout& kCard = cards::kBentLineCard;

// Distance type digits 0-4 are items 0-4; there is no item for 5 (read as
// item 4); 6 and 7 are items 5 and 6.
constexpr int kNormalToRef = 4;
std::optional<ListItem<DistanceTypeList>> DistanceTypeItem(int code) {
    const int item = code > kNormalToRef ? code - 1 : code;
    if (item < 0 || item >= static_cast<int>(BentLine::kDistanceTypes.size())) return std::nullopt;
    return ListItem<DistanceTypeList>{item};
}
char DistanceTypeCode(ListItem<DistanceTypeList> item) {
    return Digit(item.index > kNormalToRef ? item.index + 1 : item.index);
}

// A skew type's code is its item.
std::optional<ListItem<BentSkewTypeList>> SkewTypeItem(int code) {
    if (code < 0 || code >= static_cast<int>(BentLine::kSkewTypes.size())) return std::nullopt;
    return ListItem<BentSkewTypeList>{code};
}
char SkewTypeCode(ListItem<BentSkewTypeList> item) { return Digit(item.index); }

constexpr cards::FieldName kOptionFields[] = {"BreakGirderLines", "FlaredGirderOffsets",
                                              "ChordLayoutLine", "SuppressListing"};

// The codes that follow the secondary reference, up to the end of the bent
// codes, which the engine reads and no control shows.
const cards::Field kHiddenCodes = kCard.Span("BentTypeCode", "SpareCodes");

std::string OneCharacter(char c) { return std::string(1, c); }

}  // namespace

void ReadBentLineCard(DeckModel& deck, int row, std::string_view card, MessageSink& sink) {
    deck.ticks.bentLine = true;
    if (row < 0) return;
    BentLine& form = deck.bentLine;
    BentLineRow& line = GrownRow(form.rows, row, [&] { form.AddRow(); });
    CardFieldTexts fields(kCard, card, deck.metric);

    line.distance = fields.NumberText("BentDistance");
    const int distanceType =
        ReadCode(fields.Character("DistanceType"), line.distanceType, DistanceTypeItem);
    if (!DistanceTypeItem(distanceType))
        sink.Warning("Warning: (06) Bent line data, distance type invalid.");
    line.skewDirection = OneCharacter(fields.Character("SkewDirection"));
    if (!IsSkewDirection(line.skewDirection))
        sink.Warning("Warning: (06) Skew direction invalid. Should be L or R");
    line.skewAngle = fields.AngleText("BentSkew");
    const int skewType = ReadCode(fields.Character("SkewType"), line.skewType, SkewTypeItem);
    if (!SkewTypeItem(skewType)) sink.Warning("Warning: (06) Bent line data, skew type invalid.");

    // A whole number of parts when the field's digits stand in its count
    // columns alone, else a spacing with its decimals.
    const std::string spacing = fields.NumberText("FractionalPoints");
    const std::string parts = CardWholeNumberText(fields.Text("FractionalPoints count"));
    line.fractionalPoints = parts == spacing ? parts : spacing;

    line.description = fields.Text("BentDescription");
    line.selectedIntersection = OneCharacter(fields.Character("SelIntersect"));
    line.deadLoadFlag.clear();
    if (!fields.IsBlank("DeadLoadFlag"))
        line.deadLoadFlag = OneCharacter(fields.Character("DeadLoadFlag"));
    line.secondaryReference = fields.Text("SecondaryRef");
    for (size_t item = 0; item < line.options.size(); ++item)
        if (!fields.IsBlank(kOptionFields[item])) line.options[item] = true;
    line.hiddenCodes = cards::Text(card, kHiddenCodes);
    line.readFromDeck = true;
}

WrittenCard WriteBentLineCard(const DeckModel& deck, int row) {
    const BentLineRow& line = deck.bentLine.rows.at(static_cast<size_t>(row));
    CardLineWriter out(kCard, deck.metric, "bent line row", row);
    out.Number("BentDistance", "Distance", line.distance);
    out.Character("DistanceType", CodeOf(line.distanceType, DistanceTypeCode, ' '));
    // A row read from a deck keeps the character its card had; an emptied
    // box would be read back as invalid.
    if (line.skewDirection.empty())
        out.Fail("Skew Direction", line.skewDirection, FieldFault::NotASkewDirection);
    out.Text("SkewDirection", line.skewDirection);
    out.Angle("BentSkew", "Skew", line.skewAngle);
    out.Character("SkewType", CodeOf(line.skewType, SkewTypeCode, ' '));

    // A whole number of parts in the count columns with blank decimals, else
    // the spacing with its decimals.
    if (!fixedform::IsBlank(line.fractionalPoints)) {
        if (IsWholeNumberText(line.fractionalPoints))
            out.Number("FractionalPoints count", "Fractional Points", line.fractionalPoints);
        else
            out.Number("FractionalPoints", "Fractional Points", line.fractionalPoints);
    }
    out.Text("BentDescription", line.description);
    for (size_t item = 0; item < line.options.size(); ++item)
        out.Flag(kOptionFields[item], line.options[item]);
    out.Text("SelIntersect", line.selectedIntersection);
    out.Text("DeadLoadFlag", line.deadLoadFlag);
    if (!fixedform::IsBlank(line.hiddenCodes)) {
        out.Text("SecondaryRef", line.secondaryReference);
        out.Text(kHiddenCodes, line.hiddenCodes);
    } else if (line.secondaryReference.empty() || line.secondaryReference == "  ") {
        out.Text("SecondaryRef defines", " ");
    } else {
        out.Text("SecondaryRef", line.secondaryReference);
    }
    return out.Finish();
}

bool IsWrittenBentLine(const BentLineRow& row) {
    return row.readFromDeck ||
           (!row.description.empty() &&
            row.description !=
                std::string(static_cast<size_t>(kCard["BentDescription"].Width()), ' '));
}

WrittenCards WriteBentLineCards(const DeckModel& deck) {
    WrittenCards out;
    AddRows(out, deck.bentLine.rows, IsWrittenBentLine,
            [&](int row) { return WriteBentLineCard(deck, row); });
    return out;
}

}  // namespace quillon::editor
